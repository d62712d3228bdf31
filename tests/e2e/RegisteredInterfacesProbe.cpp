// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
// Preloaded into the game, counts the accessible interfaces registered with Qt, which is how the
// game builds every part of its accessible tree, and writes the count to the file
// MAVRILO_REGISTERED_FILE names when the game ends.
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

#include <QAccessible>

namespace {

int registered = 0;

struct Report {
    Report() = default;
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;
    ~Report() {
        const char* path = std::getenv("MAVRILO_REGISTERED_FILE");
        if (path == nullptr)
            return;
        if (FILE* file = std::fopen(path, "w")) {
            std::fprintf(file, "%d\n", registered);
            std::fclose(file);
        }
    }
} report;

} // namespace

QAccessible::Id QAccessible::registerAccessibleInterface(QAccessibleInterface* iface) {
    using Register = QAccessible::Id (*)(QAccessibleInterface*);
    static const auto qtRegister = reinterpret_cast<Register>(
        dlsym(RTLD_NEXT, "_ZN11QAccessible27registerAccessibleInterfaceEP20QAccessibleInterface"));
    ++registered;
    return qtRegister(iface);
}
