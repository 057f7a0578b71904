#pragma once

#include <QBasicTimer>
#include <QImage>
#include <QLineEdit>

// A one-line text box for texts of any length. Qt's line edit shapes and
// draws its whole text on every paint, the cursor's blink included; this box
// keeps the picture of its last paint and draws the cursor itself, so that
// a blink costs the same whatever the length of the text.
class CodeBox : public QLineEdit {
    Q_OBJECT
public:
    explicit CodeBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Everything the line edit's own paint depends on.
    struct Look {
        QString text;
        int cursor = -1, selectionStart = -1, selectionLength = 0;
        bool focus = false;
        QSize size;
        qreal pixelRatio = 0;
        int serial = 0;

        bool operator==(const Look &other) const;
    };

    Look CurrentLook() const;
    void Changed();
    void ScheduleRefresh();
    void Refresh();
    void Invalidate();
    void RestartBlink();
    bool CursorShown() const;
    QRectF CursorBar() const;
    void DrawCursor(QPainter &painter) const;

    QImage picture_;
    Look pictureLook_;
    QRectF cursorBar_;
    int serial_ = 0;
    int cursorWidth_ = 1;
    bool painting_ = false;
    bool refreshPending_ = false;
    bool blinkOn_ = true;
    bool cursorHidden_ = false;
    bool dropCursor_ = false;
    QBasicTimer blink_;
};
