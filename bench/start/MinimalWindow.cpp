// The yardstick for the program's start: the smallest Qt Widgets program that shows a window.
// It prints the monotonic clock (ns) once its event loop has turned after the window was shown,
// and ends; the driver (start_load.py) took the clock before starting it. With --stay it keeps
// the window until it is ended, so that its resident memory can be looked at: the least a
// program with a window of these libraries holds.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <ctime>

int main(int argc, char** argv) {
    const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal");
    window.resize(640, 480);
    window.show();
    QTimer::singleShot(0, &app, [&app, stay] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        if (!stay) app.quit();
    });
    return app.exec();
}
