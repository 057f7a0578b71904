// Writes the array text of a few patterns, as the generate button makes it,
// into one C file each, for a real 8051 compiler to read.
#include "arraytext.h"
#include "pattern.h"

#include <fstream>
#include <iostream>
#include <string>

using namespace talquin;

namespace {

void Write(const std::string &path, const Pattern &p)
{
    std::array<Text, 16> boxes;
    for (const BoxWrite &w : p.ScanfCommand())
        boxes[w.box] = w.text;
    std::ofstream out(path, std::ios::binary);
    for (char16_t c : ArrayText(boxes))
        out.put(static_cast<char>(c)); // the array text is ASCII
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: arraytext_dump DIR\n";
        return 2;
    }
    const std::string dir = argv[1];

    Pattern start;
    start.Load();
    Write(dir + "/start.c", start);

    Pattern diagonal;
    diagonal.Load();
    for (int k : {0, 9, 18, 27, 36, 45, 54, 63})
        diagonal.Toggle(k);
    Write(dir + "/diagonal.c", diagonal);

    Pattern checker;
    checker.Load();
    checker.GetText({{u"2", u"5", u"0", u"7", u"1", u"6", u"3", u"4"},
                     {u"6", u"0", u"3", u"5", u"7", u"1", u"4", u"2"}});
    for (int k = 0; k < 64; ++k)
        if ((k / 8 + k % 8) % 2 == 0)
            checker.Toggle(k);
    checker.SwitchLevel();
    Write(dir + "/checker.c", checker);
    return 0;
}
