#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Closes every message box that opens while it lives, after noting what it
// showed. A box it has handled is marked, since a new box can take the
// address of a closed one.
class MessageWatcher : public QObject {
public:
    struct Seen {
        QString title, text;
        QWidget *parent;
        QStringList buttons;
        bool icon;
        bool buttonIcon;
        Qt::WindowModality modality;
    };

    MessageWatcher()
    {
        connect(&timer_, &QTimer::timeout, this, &MessageWatcher::poll);
        timer_.start(5);
    }

    QStringList texts() const
    {
        QStringList list;
        for (const Seen &s : seen)
            list << s.text;
        return list;
    }

    QList<Seen> seen;
    // Called with each box while it is shown, before it is closed.
    std::function<void(QMessageBox *)> inspect;

private:
    void poll()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible() || box->property("handledByTest").toBool())
                continue;
            box->setProperty("handledByTest", true);
            QStringList buttons;
            bool buttonIcon = false;
            for (QAbstractButton *b : box->buttons()) {
                buttons << b->text();
                buttonIcon = buttonIcon || !b->icon().isNull();
            }
            seen.push_back({box->windowTitle(), box->text(), box->parentWidget(), buttons,
                            !box->iconPixmap().isNull() || box->icon() != QMessageBox::NoIcon,
                            buttonIcon, box->windowModality()});
            if (inspect)
                inspect(box);
            box->buttons().first()->click();
        }
    }

    QTimer timer_;
};
