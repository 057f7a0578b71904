#pragma once

// The measuring side of both programs the benchmark starts: the real main
// window and the bare Qt window. Each program builds its window, hands it to
// a Probe before show() and runs the event loop; the Probe prints one line
// of figures on stdout and ends the program.

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace bench {

// The two cells the clicks alternate between (row 3 column 3, row 4 column
// 4): both plain 33 × 33 cells, neither of the two wider ones.
inline constexpr std::array<int, 2> ClickedCells{27, 36};

// Nanoseconds on CLOCK_MONOTONIC, the clock the runner reads just before it
// starts a program.
std::int64_t Now();

// Records a moment of the start-up ("main", "app", "built", "shown"); the
// Probe prints them all. "loaded" is recorded before any static object of
// the program is made.
void Mark(const char *name);

// What the runner asks for, from the command line: --clicks N [--warmup M]
// runs N timed clicks after the first frame; --generate N [--text unspaced]
// puts N characters into code box 3 and times one press of the generate
// button; with neither the program ends at its first frame.
struct Request {
    int clicks = 0;
    int warmup = 50;
    int generate = 0;
    bool spaced = true; // a space in every 16 characters, else none
};

// The code text of the generate run: "0123456789ABCDEF" over and over, with
// the last of every 16 characters a space when spaced.
QString GenerateText(int length, bool spaced);
Request ParseRequest(int argc, char **argv);

struct Window {
    QWidget *window = nullptr;
    // The two cells of ClickedCells, looked up once the first frame is out.
    std::function<std::array<QWidget *, 2>()> cells;
    // What the code boxes show; every click must change it.
    std::function<QString()> state;
    // For a generate run (the program only): puts a text into code box 3,
    // gives the generate button, the widget the output box paints on and
    // the length of the output box's text.
    std::function<void(const QString &)> fillCodeBox;
    std::function<QWidget *()> generateButton;
    std::function<QWidget *()> outputPainter;
    std::function<qsizetype()> outputLength;
    // Code box 3, whose blink repaint is timed after the generate.
    std::function<QWidget *()> codeBox;
};

class Probe : public QObject {
public:
    Probe(Window window, Request request);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FirstFrame();
    void RunClicks();
    void RunGenerate();
    std::int64_t BlinkNs(QWidget *widget);
    bool Click(QWidget *target, QWidget *repainted, int deadlineMs = 5000);
    void Finish(int code);

    Window w_;
    Request request_;
    bool windowPainted_ = false; // the main window's own paint event is handled
    bool framed_ = false;        // the whole first frame is out
    std::int64_t painted_ = 0;
    std::array<QWidget *, 2> cells_{};
    QWidget *awaited_ = nullptr; // the widget whose repaint ends a click
    bool awaitedPainted_ = false;
    int timestamp_ = 0;
    std::vector<std::int64_t> clickNs_;
    std::int64_t generateNs_ = -1;
    std::int64_t blinkOutputNs_ = -1;
    std::int64_t blinkCodeBoxNs_ = -1;
};

} // namespace bench
