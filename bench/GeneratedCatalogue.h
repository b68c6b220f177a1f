#pragma once
// A generated items.txt of a given number of lines, shaped like a real one: groups, categories and
// sub-categories with a few hundred items each, names of varied length padded to 50 columns, four-digit
// hexadecimal numbers, CR LF line ends as a file written on Windows has.
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <string>

namespace qmk::bench {

inline std::string GenerateItemsText(std::size_t lines) {
    static const char* const kWords[] = {"Gold",  "Coin",  "Long",   "Sword", "Plate", "Helm",   "Dagger",
                                         "Scale", "Mail",  "Ring",   "Bone",  "Robe",  "Lantern", "Shield",
                                         "Bow",   "Arrow", "Potion", "Scroll", "Wand", "Reagent"};
    std::mt19937 random(11);
    std::string text;
    text.reserve(lines * 58);
    std::size_t written = 0;
    auto line = [&](const std::string& l) {
        text += l;
        text += "\r\n";
        ++written;
    };
    int group = 0;
    while (written < lines) {
        line("G=Group " + std::to_string(++group));
        for (int c = 0; c < 10 && written < lines; ++c) {
            line("C=Category " + std::to_string(group) + "." + std::to_string(c));
            for (int s = 0; s < 10 && written < lines; ++s) {
                line("S=Sub-category " + std::to_string(s));
                for (int i = 0; i < 97 && written < lines; ++i) {
                    std::string name;
                    const int words = 1 + static_cast<int>(random() % 4);
                    for (int w = 0; w < words; ++w) name += std::string(w ? " " : "") + kWords[random() % 20];
                    char id[5];
                    std::snprintf(id, sizeof id, "%04X", static_cast<unsigned>(random() % 0x4000));
                    line("I=" + name + std::string(50 - name.size(), ' ') + id);
                }
            }
        }
    }
    return text;
}

// The text written to a file that lives until the program ends; its path.
inline std::string GeneratedItemsFile(std::size_t lines) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("items-%1.txt").arg(lines));
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        const std::string text = GenerateItemsText(lines);
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    return QFile::encodeName(path).toStdString();
}

}  // namespace qmk::bench
