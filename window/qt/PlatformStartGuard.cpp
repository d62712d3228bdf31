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

PlatformStartGuard::Describer describe = nullptr;
QtMessageHandler qtHandler = nullptr;
// The real stderr while the process's descriptor 2 writes into the held file; -1 if nothing
// could be held back.
int realStderr = -1;
int held = -1;

// A write may take only part of the text, so the rest is tried again; an error drops what remains.
void Write(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        qtHandler(type, context, text);
        return;
    }
    // Only the description reaches the user: _Exit runs no destructors, so Finish never copies out
    // the held text.
    Write(realStderr >= 0 ? realStderr : STDERR_FILENO, describe() + "\n");
    std::_Exit(1);
}

} // namespace

PlatformStartGuard::PlatformStartGuard(Describer describeFailure) {
    describe = describeFailure;
    // Text buffered before the guard belongs on the real stderr, not in the held file.
    std::fflush(stderr);
    held = ::memfd_create("mavrilo-start", MFD_CLOEXEC);
    if (held >= 0)
        realStderr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (realStderr >= 0)
        ::dup2(held, STDERR_FILENO);
    qtHandler = qInstallMessageHandler(OnMessage);
}

PlatformStartGuard::~PlatformStartGuard() {
    Finish();
}

// Safe to repeat: the destructor calls it too, and finished_ makes the second call do nothing.
void PlatformStartGuard::Finish() {
    if (finished_)
        return;
    finished_ = true;
    qInstallMessageHandler(qtHandler);
    // Flushed while descriptor 2 is still the held file, so that buffered text is copied out in
    // its place with the rest.
    std::fflush(stderr);
    if (realStderr >= 0) {
        ::dup2(realStderr, STDERR_FILENO);
        ::close(realStderr);
        realStderr = -1;
        char buffer[4096];
        // pread takes its own offset, as the file's position stands at the end after the writes.
        // With 5000 bytes held it reads 4096, then 904, then 0 and stops.
        for (off_t offset = 0;;) {
            const ssize_t count = ::pread(held, buffer, sizeof buffer, offset);
            if (count <= 0)
                break;
            Write(STDERR_FILENO, {buffer, static_cast<std::size_t>(count)});
            offset += count;
        }
    }
    if (held >= 0)
        ::close(held);
    held = -1;
}

} // namespace mavrilo
