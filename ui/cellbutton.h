#pragma once

#include <QAbstractButton>
#include <QColor>

// A push button without caption whose whole face shows its colour.
class CellButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CellButton(QWidget *parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor &color);

    // The raised edge spans this many pixels from the left; beyond it the
    // button is plain face, for a cell whose right part lies under its
    // neighbour. 0: the whole width.
    void setEdgeWidth(int width);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    QRect edgeRect() const;

    QColor color_ = Qt::white;
    int edgeWidth_ = 0;
};
