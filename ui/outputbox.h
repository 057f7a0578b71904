#pragma once

#include <QPlainTextEdit>

#include <vector>

// A multi-line box that keeps the exact text it was given, CR LF included,
// and gives back exactly the part of it that is copied. Lines wrap at word
// boundaries, or anywhere once the box holds a very long word.
class OutputBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit OutputBox(QWidget *parent = nullptr);

    void setText(const QString &text);
    // The exact text while the user has not edited it, else what it shows.
    QString text() const;

protected:
    void changeEvent(QEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    bool unchanged() const;
    void UpdateTabStops();
    void BlocksChanged(int from, int removed, int added);
    qsizetype ExactPosition(int position) const;

    QString exact_;
    QString shown_;             // the document's raw text right after setText
    bool mapped_ = false;       // every position of shown_ has its place in exact_
    std::vector<int> crLfs_;    // positions in shown_ of block breaks that stand for CR LF
};
