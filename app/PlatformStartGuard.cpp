// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "PlatformStartGuard.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <QtGlobal>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace mavrilo {

namespace {

// Qt calls the message handler from its own threads too (the X11 event reader), at any time.
// So the hold ends by one change of stage, which exactly one thread makes: the thread that
// fails, or the main thread once the platform is up. The descriptors belong to that thread.
// Once released, the one thread that finds the display lost moves on to failing.
enum class Stage { Released, Holding, Failing };

// All of it but the stage is set before the handler is installed and the first Qt thread
// exists, and never changed after; the handler stays installed for the process's life.
struct Hold {
    std::atomic<Stage> stage{Stage::Released};
    Describer describeFatal = nullptr;
    Describer describeLoss = nullptr;
    QtMessageHandler qtHandler = nullptr;
    bool showHeld = false;
    // The file that descriptor 2 writes into, and the real stderr; -1 where nothing is held.
    int held = -1;
    int realStderr = -1;
};
constinit Hold hold;

void Write(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void WriteHeld(int descriptor) {
    char buffer[4096];
    for (off_t offset = 0;;) {
        const ssize_t count = ::pread(hold.held, buffer, sizeof buffer, offset);
        if (count <= 0)
            return;
        Write(descriptor, {buffer, static_cast<std::size_t>(count)});
        offset += count;
    }
}

bool Claim(Stage next) {
    Stage holding = Stage::Holding;
    return hold.stage.compare_exchange_strong(holding, next);
}

// Another thread has claimed the end of the hold and ends the process.
[[noreturn]] void AwaitTheEnd() {
    for (;;)
        ::pause();
}

// Only for the thread that claimed the failing stage.
[[noreturn]] void EndStart(const std::string& sentence) {
    const int out = hold.realStderr >= 0 ? hold.realStderr : STDERR_FILENO;
    if (hold.showHeld)
        WriteHeld(out);
    Write(out, sentence + "\n");
    std::_Exit(1);
}

// Qt tells of a lost display in its own words, and the X library adds its own after them,
// before either ends the process: the first message once the display is gone ends it first.
void EndIfDisplayLost() {
    const std::string sentence = hold.describeLoss();
    if (sentence.empty())
        return;
    Stage released = Stage::Released;
    if (hold.stage.compare_exchange_strong(released, Stage::Failing)) {
        Write(STDERR_FILENO, sentence);
        Write(STDERR_FILENO, "\n");
        std::_Exit(1);
    }
    AwaitTheEnd();
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && Claim(Stage::Failing))
        EndStart(hold.describeFatal());
    // Nothing more is said once one thread ends the process.
    if (hold.stage.load() == Stage::Failing)
        AwaitTheEnd();
    if (hold.stage.load() == Stage::Released)
        EndIfDisplayLost();
    hold.qtHandler(type, context, text);
}

} // namespace

void GuardPlatformStart(Describer describeFatal, Describer describeLoss,
                        const PlatformStart& start) {
    hold.describeFatal = describeFatal;
    hold.describeLoss = describeLoss;
    hold.showHeld = !qEnvironmentVariableIsEmpty("QT_DEBUG_PLUGINS") ||
                    !qEnvironmentVariableIsEmpty("QT_LOGGING_RULES");
    hold.held = ::memfd_create("mavrilo-start", MFD_CLOEXEC);
    if (hold.held >= 0)
        hold.realStderr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    std::fflush(stderr);
    if (hold.realStderr >= 0)
        ::dup2(hold.held, STDERR_FILENO);
    hold.stage = Stage::Holding;
    hold.qtHandler = qInstallMessageHandler(OnMessage);

    if (const std::string problem = start(); !problem.empty()) {
        if (Claim(Stage::Failing))
            EndStart(problem);
        AwaitTheEnd();
    }
    if (!Claim(Stage::Released))
        AwaitTheEnd();
    std::fflush(stderr);
    if (hold.realStderr >= 0) {
        ::dup2(hold.realStderr, STDERR_FILENO);
        ::close(hold.realStderr);
        if (hold.showHeld)
            WriteHeld(STDERR_FILENO);
    }
    if (hold.held >= 0)
        ::close(hold.held);
}

} // namespace mavrilo
