#include "probe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// The window-system entry point Qt Test itself delivers synthesized mouse
// input through (declared in <QtTest/qtestmouse.h>): the event takes the
// path of a real click, from the window through the widget under the
// pointer, focus change included (when the window is active), and is
// handled before the call returns.
// Declared here so that neither measured program loads the Qt Test library.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

namespace bench {

namespace {

struct Moment {
    const char *name;
    std::int64_t ns;
};
// Constant-initialized, so that Mark works before any dynamic initialization.
Moment moments[8];
int momentCount = 0;

__attribute__((constructor(101))) void MarkLoaded()
{
    Mark("loaded");
}

// A "VmHWM:" style line of /proc/self/status, in kB; -1 if missing.
long StatusKb(const char *key)
{
    std::FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    const std::size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, n) == 0) {
            kb = std::strtol(line + n, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

std::int64_t Median(std::vector<std::int64_t> v)
{
    if (v.empty())
        return 0;
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

} // namespace

std::int64_t Now()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void Mark(const char *name)
{
    if (momentCount < int(std::size(moments)))
        moments[momentCount++] = {name, Now()};
}

Request ParseRequest(int argc, char **argv)
{
    Request r;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--clicks") == 0)
            r.clicks = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--warmup") == 0)
            r.warmup = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--generate") == 0)
            r.generate = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--text") == 0)
            r.spaced = std::strcmp(argv[++i], "unspaced") != 0;
    }
    return r;
}

QString GenerateText(int length, bool spaced)
{
    static const char16_t digits[] = u"0123456789ABCDEF";
    QString text(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        text[i] = spaced && i % 16 == 15 ? u' ' : QChar(digits[i % 16]);
    return text;
}

Probe::Probe(Window window, Request request)
    : w_(std::move(window)), request_(request)
{
    // Application-wide until the first frame: the window's native side
    // exists only once show() has run.
    QCoreApplication::instance()->installEventFilter(this);
}

bool Probe::eventFilter(QObject *watched, QEvent *event)
{
    if (!framed_) {
        if (watched == w_.window && event->type() == QEvent::Paint) {
            windowPainted_ = true;
            return false;
        }
        const QEvent::Type t = event->type();
        if (watched->isWindowType() && watched == w_.window->windowHandle()
            && (t == QEvent::Expose || t == QEvent::UpdateRequest || t == QEvent::Paint)) {
            // Handle the event here, so that the time is taken once the
            // whole frame is painted and flushed, not when it begins.
            watched->event(event);
            if (windowPainted_) {
                painted_ = Now();
                framed_ = true;
                QCoreApplication::instance()->removeEventFilter(this);
                FirstFrame();
            }
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::Paint && watched == awaited_)
        awaitedPainted_ = true;
    return false;
}

void Probe::FirstFrame()
{
    if (request_.generate > 0) {
        QTimer::singleShot(0, this, [this] { RunGenerate(); });
        return;
    }
    if (request_.clicks == 0) {
        Finish(0);
        return;
    }
    QTimer::singleShot(0, this, [this] { RunClicks(); });
}

// Press and release at the target's centre, then the event loop until the
// frame with the repaint of the other widget is flushed.
bool Probe::Click(QWidget *target, QWidget *repainted, int deadlineMs)
{
    QWindow *window = w_.window->windowHandle();
    const QPointF local = target->mapTo(w_.window, QPointF(target->rect().center()));
    const QPointF global = window->mapToGlobal(local);
    timestamp_ += 1;
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, timestamp_);
    timestamp_ += 1;
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, timestamp_);
    timestamp_ += 1000; // never a double click

    awaited_ = repainted;
    awaitedPainted_ = false;
    const QDeadlineTimer deadline(deadlineMs);
    QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents;
    for (;;) {
        // Posted events first, the update request among them: the clicks run
        // inside the event loop, and a nested loop may hold them back (xcb's
        // does).
        QCoreApplication::sendPostedEvents();
        if (awaitedPainted_)
            return true;
        QCoreApplication::processEvents(flags);
        if (awaitedPainted_)
            return true;
        if (deadline.hasExpired())
            return false;
        flags |= QEventLoop::WaitForMoreEvents; // a platform that paints on a timer
    }
}

void Probe::RunClicks()
{
    cells_ = w_.cells();
    QTimer wake; // ends a wait for events that never come
    wake.start(250);
    for (QWidget *cell : cells_) {
        if (!cell) {
            std::fprintf(stderr, "probe: a clicked cell is missing\n");
            Finish(2);
            return;
        }
        cell->installEventFilter(this);
    }

    // Warm-up clicks, each checked: the click must reach the handler.
    QString before = w_.state();
    for (int i = 0; i < request_.warmup; ++i) {
        if (!Click(cells_[i % 2], cells_[i % 2])) {
            std::fprintf(stderr, "probe: no repaint after a click\n");
            Finish(2);
            return;
        }
        const QString after = w_.state();
        if (after == before) {
            std::fprintf(stderr, "probe: a click changed nothing\n");
            Finish(2);
            return;
        }
        before = after;
    }

    clickNs_.reserve(std::size_t(request_.clicks));
    for (int i = 0; i < request_.clicks; ++i) {
        if (i + 1 == request_.clicks)
            before = w_.state();
        const std::int64_t t0 = Now();
        QWidget *cell = cells_[(request_.warmup + i) % 2];
        const bool ok = Click(cell, cell);
        const std::int64_t t1 = Now();
        if (!ok) {
            std::fprintf(stderr, "probe: no repaint after a click\n");
            Finish(2);
            return;
        }
        clickNs_.push_back(t1 - t0);
    }
    if (w_.state() == before) {
        std::fprintf(stderr, "probe: the last click changed nothing\n");
        Finish(2);
        return;
    }
    Finish(0);
}

// One press of the generate button with a long text in code box 3, timed
// until the output box's repaint is flushed.
void Probe::RunGenerate()
{
    if (!w_.fillCodeBox || !w_.generateButton || !w_.outputPainter || !w_.outputLength) {
        std::fprintf(stderr, "probe: this window cannot generate\n");
        Finish(2);
        return;
    }
    QTimer wake;
    wake.start(250);
    w_.fillCodeBox(GenerateText(request_.generate, request_.spaced));
    QWidget *output = w_.outputPainter();
    output->installEventFilter(this);
    QCoreApplication::processEvents();

    const std::int64_t t0 = Now();
    const bool ok = Click(w_.generateButton(), output, 1000 * 1000);
    const std::int64_t t1 = Now();
    // The array text around the codes is 153 characters long.
    if (!ok || w_.outputLength() != 153 + request_.generate) {
        std::fprintf(stderr, "probe: the output box does not show the array text\n");
        Finish(2);
        return;
    }
    generateNs_ = t1 - t0;
    blinkOutputNs_ = BlinkNs(output);
    if (w_.codeBox)
        blinkCodeBoxNs_ = BlinkNs(w_.codeBox());
    Finish(0);
}

// A repaint of a cursor-sized strip at the left of a widget, as a blink of
// the text cursor asks for; the median of a few.
std::int64_t Probe::BlinkNs(QWidget *widget)
{
    const QRect strip(2, 2, 3, std::min(widget->height() - 4, 16));
    widget->repaint(strip);
    std::vector<std::int64_t> ns;
    for (int i = 0; i < 9; ++i) {
        const std::int64_t t0 = Now();
        widget->repaint(strip);
        ns.push_back(Now() - t0);
    }
    return Median(ns);
}

void Probe::Finish(int code)
{
    const long hwm = StatusKb("VmHWM:");
    const long rss = StatusKb("VmRSS:");
    for (int i = 0; i < momentCount; ++i)
        std::printf("%s=%lld ", moments[i].name, static_cast<long long>(moments[i].ns));
    std::printf("painted=%lld hwm_kb=%ld rss_kb=%ld", static_cast<long long>(painted_), hwm, rss);
    if (generateNs_ >= 0)
        std::printf(" generate_ns=%lld", static_cast<long long>(generateNs_));
    if (blinkOutputNs_ >= 0)
        std::printf(" blink_output_ns=%lld", static_cast<long long>(blinkOutputNs_));
    if (blinkCodeBoxNs_ >= 0)
        std::printf(" blink_codebox_ns=%lld", static_cast<long long>(blinkCodeBoxNs_));
    if (!clickNs_.empty())
        std::printf(" clicks=%zu click_ns=%lld", clickNs_.size(),
                    static_cast<long long>(Median(clickNs_)));
    std::printf("\n");
    std::fflush(stdout);
    QCoreApplication::exit(code);
}

} // namespace bench
