// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
// Runs at build time only: decodes pictures with Qt's image readers and writes them as a C++
// source of their premultiplied ARGB pixels, so that the game shows them with no image plugin.
// A picture is carried as its words, to be drawn from the executable's own pages, or, after
// --deflated, little-endian and deflated, to be inflated only if a screen asks for it. The
// source names no path and no time, so every build writes the same bytes.
//
//     embed-pictures OUTPUT [--deflated] NAME=PICTURE...
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtEndian>

namespace {

struct Entry {
    std::string name;
    QImage image;
    bool deflated = false;
};

constexpr int kPixelsPerLine = 8;
constexpr int kBytesPerLine = 16;

std::string Words(const Entry& entry) {
    const QImage& image = entry.image;
    std::string text = "constexpr std::uint32_t " + entry.name + "Words[] = {";
    char word[16];
    int column = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            text += column++ % kPixelsPerLine == 0 ? "\n   " : "";
            std::snprintf(word, sizeof word, " 0x%08x,", static_cast<unsigned>(line[x]));
            text += word;
        }
    }
    return text + "\n};\n";
}

// The pixels, row by row, four bytes each from the lowest, then deflated as qUncompress reads.
QByteArray Packed(const QImage& image) {
    QByteArray pixels;
    pixels.reserve(static_cast<qsizetype>(image.width()) * image.height() * 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            char word[4];
            qToLittleEndian<quint32>(line[x], word);
            pixels.append(word, sizeof word);
        }
    }
    return qCompress(pixels, 9);
}

std::string Deflated(const Entry& entry) {
    const QByteArray packed = Packed(entry.image);
    std::string text = "constexpr unsigned char " + entry.name + "Deflated[] = {";
    char byte[8];
    for (qsizetype i = 0; i < packed.size(); ++i) {
        text += i % kBytesPerLine == 0 ? "\n   " : "";
        std::snprintf(byte, sizeof byte, " %u,", static_cast<unsigned char>(packed[i]));
        text += byte;
    }
    return text + "\n};\n";
}

std::string Source(const std::vector<Entry>& entries) {
    std::string text = "// SPDX-License-Identifier: GPL-3.0-or-later\n"
                       "// SPDX-FileCopyrightText: 2026 The Mavrilo developers\n"
                       "// Made by the build from the pictures in assets/.\n"
                       "#include \"EmbeddedPictures.h\"\n\n"
                       "namespace mavrilo {\nnamespace {\n\n";
    for (const Entry& entry : entries)
        text += (entry.deflated ? Deflated(entry) : Words(entry)) + "\n";
    text += "} // namespace\n\n";
    for (const Entry& entry : entries) {
        const std::string& name = entry.name;
        text += "const EmbeddedPicture " + name + "{" + std::to_string(entry.image.width()) + ", " +
                std::to_string(entry.image.height()) + ", " +
                (entry.deflated ? "nullptr, " + name + "Deflated, sizeof " + name + "Deflated"
                                : name + "Words, nullptr, 0") +
                "};\n";
    }
    return text + "\n} // namespace mavrilo\n";
}

void Complain(const std::string& message) {
    std::fprintf(stderr, "embed-pictures: %s\n", message.c_str());
}

std::optional<Entry> Read(std::string_view argument, bool deflated) {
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
                 image.convertToFormat(QImage::Format_ARGB32_Premultiplied), deflated};
}

bool Write(const char* path, const std::string& text) {
    std::FILE* output = std::fopen(path, "wb");
    if (!output)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), output) == text.size();
    return std::fclose(output) == 0 && written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        Complain("usage: embed-pictures OUTPUT [--deflated] NAME=PICTURE...");
        return 2;
    }
    std::vector<Entry> entries;
    for (int i = 2; i < argc; ++i) {
        const bool deflated = std::string_view(argv[i]) == "--deflated";
        if (deflated && ++i == argc) {
            Complain("--deflated comes before a NAME=PICTURE");
            return 2;
        }
        auto entry = Read(argv[i], deflated);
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
