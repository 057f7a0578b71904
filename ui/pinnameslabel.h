#pragma once

#include <QLabel>

// A label of names separated by blanks, spaced so that each name starts one
// pitch after the one before it, whatever the font.
class PinNamesLabel : public QLabel {
    Q_OBJECT
public:
    PinNamesLabel(const QString &names, qreal pitch, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void Space();

    qreal pitch_;
};
