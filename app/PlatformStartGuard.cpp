// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "PlatformStartGuard.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <QtGlobal>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace mavrilo {

namespace {

void Write(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Holds stderr back from its construction to its end; Qt's message handler is process-wide,
// so at most one exists at a time, the one `active` points to.
class HeldStart {
public:
    explicit HeldStart(Describer describeFatal) : describeFatal_(describeFatal) {
        std::fflush(stderr);
        held_ = ::memfd_create("mavrilo-start", MFD_CLOEXEC);
        if (held_ >= 0)
            realStderr_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        if (realStderr_ >= 0)
            ::dup2(held_, STDERR_FILENO);
        active = this;
        previousHandler_ = qInstallMessageHandler(OnMessage);
    }

    ~HeldStart() {
        qInstallMessageHandler(previousHandler_);
        active = nullptr;
        std::fflush(stderr);
        if (realStderr_ >= 0) {
            ::dup2(realStderr_, STDERR_FILENO);
            ::close(realStderr_);
            char buffer[4096];
            for (off_t offset = 0;;) {
                const ssize_t count = ::pread(held_, buffer, sizeof buffer, offset);
                if (count <= 0)
                    break;
                Write(STDERR_FILENO, {buffer, static_cast<std::size_t>(count)});
                offset += count;
            }
        }
        if (held_ >= 0)
            ::close(held_);
    }

    HeldStart(const HeldStart&) = delete;
    HeldStart& operator=(const HeldStart&) = delete;

    [[noreturn]] void Fail(const std::string& sentence) const {
        Write(realStderr_ >= 0 ? realStderr_ : STDERR_FILENO, sentence + "\n");
        std::_Exit(1);
    }

    static HeldStart* active;

private:
    static void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type != QtFatalMsg) {
            active->previousHandler_(type, context, text);
            return;
        }
        active->Fail(active->describeFatal_());
    }

    Describer describeFatal_;
    QtMessageHandler previousHandler_ = nullptr;
    // The real stderr while descriptor 2 writes into the held file; -1 if nothing could be
    // held back.
    int realStderr_ = -1;
    int held_ = -1;
};

HeldStart* HeldStart::active = nullptr;

} // namespace

void GuardPlatformStart(Describer describeFatal, const PlatformStart& start) {
    if (HeldStart::active != nullptr) {
        if (const std::string problem = start(); !problem.empty())
            HeldStart::active->Fail(problem);
        return;
    }
    const HeldStart held(describeFatal);
    if (const std::string problem = start(); !problem.empty())
        held.Fail(problem);
}

} // namespace mavrilo
