// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "PlatformStartGuard.h"

#include "DisplayConnection.h"
#include "LogPolicy.h"
#include "PlatformFailure.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include <QtGlobal>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace mavrilo {

namespace {

// Qt calls the message handler from its own threads too (the X11 event reader), at any time, and
// a signal may come in any thread. So the hold ends by one change of stage, which exactly one
// thread makes: the thread that fails, or the main thread once the platform is up. The
// descriptors belong to that thread. Once released, the one thread that finds the display lost,
// or that the process's end reaches first, moves on to failing.
enum class Stage { Released, Holding, Failing };

// The signals that end the process with a core dump, which a display gone during the start
// raises inside Qt.
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// All of it but the stage and the ender is set before the handlers are installed and the first
// Qt thread exists, and never changed after; the handlers stay installed for the process's life.
// Plain arrays, so that nothing is freed while a handler may still read it.
struct Hold {
    std::atomic<Stage> stage{Stage::Released};
    // The thread that claimed the failing stage.
    std::atomic<pid_t> ender{0};
    QtMessageHandler qtHandler = nullptr;
    bool showHeld = false;
    // The file that descriptor 2 writes into, and the real stderr; -1 where nothing is held.
    int held = -1;
    int realStderr = -1;
    char silence[256] = {};
    struct sigaction before[std::size(kFatalSignals)] = {};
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

void WriteLine(int descriptor, std::string_view line) {
    Write(descriptor, line);
    Write(descriptor, "\n");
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

bool Claim(Stage from, Stage next) {
    if (!hold.stage.compare_exchange_strong(from, next))
        return false;
    if (next == Stage::Failing)
        hold.ender = ::gettid();
    return true;
}

// Another thread has claimed the end of the hold and ends the process.
[[noreturn]] void AwaitTheEnd() {
    for (;;)
        ::pause();
}

// Only for the thread that claimed the failing stage from holding. Async-signal-safe.
[[noreturn]] void EndStart(std::string_view sentence) {
    const int out = hold.realStderr >= 0 ? hold.realStderr : STDERR_FILENO;
    if (hold.showHeld)
        WriteHeld(out);
    WriteLine(out, sentence);
    std::_Exit(1);
}

// Qt tells of a lost display in its own words (and Wayland's then ends the process at once,
// without exit()), and the X library adds its own after them, before either ends the process:
// the first message once the display is gone ends it first, during the start as after it.
void EndIfDisplayLost(Stage from) {
    const char* sentence = LostDisplaySentence();
    if (sentence == nullptr)
        return;
    if (Claim(from, Stage::Failing)) {
        if (from == Stage::Holding)
            EndStart(sentence);
        WriteLine(STDERR_FILENO, sentence);
        std::_Exit(1);
    }
    AwaitTheEnd();
}

// Where the process ends by other means than the guard's: what was held is written out, and
// where the display's connection has hung up, its sentence follows and the status is 1; else
// the end goes on as it would have. Async-signal-safe.
void OnOtherEnd() {
    Stage from = hold.stage.load();
    while (from != Stage::Failing && !hold.stage.compare_exchange_weak(from, Stage::Failing)) {
    }
    if (from == Stage::Failing) {
        if (hold.ender != ::gettid())
            AwaitTheEnd();
        return;
    }
    hold.ender = ::gettid();
    if (from == Stage::Holding && hold.realStderr >= 0) {
        ::dup2(hold.realStderr, STDERR_FILENO);
        WriteHeld(STDERR_FILENO);
    }
    if (const char* sentence = LostDisplaySentence()) {
        WriteLine(STDERR_FILENO, sentence);
        ::_exit(1);
    }
}

void OnFatalSignal(int signal, siginfo_t* info, void*) {
    OnOtherEnd();
    // The end goes on as without the guard: the handler before this one, or the core dump. A
    // fault happens again as the handler returns; a signal that was sent is sent again.
    for (std::size_t k = 0; k < std::size(kFatalSignals); ++k)
        if (kFatalSignals[k] == signal)
            ::sigaction(signal, &hold.before[k], nullptr);
    if (info->si_code <= 0)
        ::raise(signal);
}

void OnSilence(int) {
    if (Claim(Stage::Holding, Stage::Failing))
        EndStart(hold.silence);
}

void InstallEndHandlers() {
    struct sigaction fatal {};
    fatal.sa_sigaction = OnFatalSignal;
    fatal.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&fatal.sa_mask);
    for (std::size_t k = 0; k < std::size(kFatalSignals); ++k)
        ::sigaction(kFatalSignals[k], &fatal, &hold.before[k]);
    struct sigaction silence {};
    silence.sa_handler = OnSilence;
    sigemptyset(&silence.sa_mask);
    ::sigaction(SIGALRM, &silence, nullptr);
    std::atexit(OnOtherEnd);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer's runtime and the undefined-behaviour sanitizer's each keep their
    // own callback; the plain name finds the first's.
    __sanitizer_set_death_callback(OnOtherEnd);
    if (void* undefined = ::dlopen("libubsan.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
        using SetCallback = void (*)(void (*)());
        if (auto* set =
                reinterpret_cast<SetCallback>(::dlsym(undefined, "__sanitizer_set_death_callback")))
            set(OnOtherEnd);
    }
#endif
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && Claim(Stage::Holding, Stage::Failing)) {
        const char* lost = LostDisplaySentence();
        EndStart(lost != nullptr ? std::string(lost) : DescribePlatformFailure());
    }
    const Stage stage = hold.stage.load();
    // Nothing more is said once another thread ends the process.
    if (stage == Stage::Failing && hold.ender != ::gettid())
        AwaitTheEnd();
    if (stage != Stage::Failing)
        EndIfDisplayLost(stage);
    if (!Dropped(type, context, text))
        hold.qtHandler(type, context, text);
}

} // namespace

void GuardPlatformStart(const PlatformStart& start) {
    NoteDisplayEnds();
    const std::string silence = DescribeSilentDisplay(kPlatformStartSeconds);
    std::strncpy(hold.silence, silence.c_str(), sizeof hold.silence - 1);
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
    InstallEndHandlers();
    ::alarm(kPlatformStartSeconds);

    if (const std::string problem = start(); !problem.empty()) {
        if (Claim(Stage::Holding, Stage::Failing))
            EndStart(problem);
        AwaitTheEnd();
    }
    FindDisplayConnection();
    if (!Claim(Stage::Holding, Stage::Released))
        AwaitTheEnd();
    ::alarm(0);
    std::signal(SIGALRM, SIG_DFL);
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
