// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
// Runs at build time only: decodes pictures with Qt's image readers and writes them as a C++
// source of premultiplied ARGB pixels, so that the game shows them with no decoding and no
// image plugin. The source names no path and no time, so every build writes the same bytes.
//
//     embed-pictures OUTPUT NAME=PICTURE...
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>

namespace {

// The name goes unchanged into the generated source as a variable name, so it has to be a valid
// C++ identifier and differ from the others. The image is already in the 32-bit format that Read
// converts to.
struct Entry {
    std::string name;
    QImage image;
};

constexpr int kPixelsPerLine = 8;

// The column count runs on across rows, so line breaks follow the number of pixels and not the
// picture's width: a 3 by 3 picture gives one line of eight words and one of a single word.
std::string PicturePixels(const Entry& entry) {
    const QImage& image = entry.image;
    std::string text = "constexpr std::uint32_t " + entry.name + "Pixels[] = {";
    // A word takes 12 characters, as in " 0xff000000,", and the terminating zero makes 13.
    char word[16];
    int column = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The cast holds only for 32-bit pixels. Each row is fetched by itself, since QImage sets
        // its own stride.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            text += column++ % kPixelsPerLine == 0 ? "\n   " : "";
            std::snprintf(word, sizeof word, " 0x%08x,", static_cast<unsigned>(line[x]));
            text += word;
        }
    }
    return text + "\n};\n";
}

// The arrays come first, inside the unnamed namespace, because the pictures defined after it refer
// to them by name.
std::string Source(const std::vector<Entry>& entries) {
    std::string text = "// SPDX-License-Identifier: GPL-3.0-or-later\n"
                       "// SPDX-FileCopyrightText: 2026 The Mavrilo developers\n"
                       "// Made by the build from the pictures in assets/.\n"
                       "#include \"EmbeddedPictures.h\"\n\n"
                       "namespace mavrilo {\nnamespace {\n\n";
    for (const Entry& entry : entries)
        text += PicturePixels(entry) + "\n";
    text += "} // namespace\n\n";
    for (const Entry& entry : entries)
        text += "const EmbeddedPicture " + entry.name + "{" + std::to_string(entry.image.width()) +
                ", " + std::to_string(entry.image.height()) + ", " + entry.name + "Pixels};\n";
    return text + "\n} // namespace mavrilo\n";
}

void Complain(const std::string& message) {
    std::fprintf(stderr, "embed-pictures: %s\n", message.c_str());
}

// Splits at the first equals sign, so a path may hold more of them: "a=b=c.png" gives the name "a"
// and the path "b=c.png".
std::optional<Entry> Read(std::string_view argument) {
    const auto equals = argument.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        Complain("expected NAME=PICTURE, got " + std::string(argument));
        return std::nullopt;
    }
    const std::string path(argument.substr(equals + 1));
    const QImage image(QString::fromStdString(path));
    if (image.isNull()) {
        Complain("cannot read the picture " + path);
        return std::nullopt;
    }
    return Entry{std::string(argument.substr(0, equals)),
                 image.convertToFormat(QImage::Format_ARGB32_Premultiplied)};
}

bool Write(const char* path, const std::string& text) {
    std::FILE* output = std::fopen(path, "wb");
    if (!output)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), output) == text.size();
    // Closing comes first in the condition so that it happens even after a short write. It also
    // flushes the buffer, so a full disk may show only here.
    return std::fclose(output) == 0 && written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        Complain("usage: embed-pictures OUTPUT NAME=PICTURE...");
        return 2;
    }
    // Every picture is read before the output is opened, so one that fails leaves an earlier
    // output as it was.
    std::vector<Entry> entries;
    for (int i = 2; i < argc; ++i) {
        auto entry = Read(argv[i]);
        if (!entry)
            return 1;
        entries.push_back(std::move(*entry));
    }
    if (!Write(argv[1], Source(entries))) {
        Complain(std::string("cannot write ") + argv[1]);
        return 1;
    }
    return 0;
}
