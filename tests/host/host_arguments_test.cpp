/*
 * Checks how the program's arguments are turned into a list of UTF-8 byte strings. The program
 * name is dropped and every other argument keeps its place, even if it ends up empty. Invalid text
 * is emptied whole, not repaired, and long text is cut at 32767 UTF-16 units.
 */
#include "host_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(EntryArguments, EveryArgumentAfterTheProgramAsUtf8)
{
    const std::string long40000(40000, 'k');
    // U+1F431 (cat face) is two UTF-16 units; placed to straddle the cut.
    const std::string straddling = std::string(32766, 'a') + "\xF0\x9F\x90\xB1" + "tail";
    // Here the face takes units 32766 and 32767 and just fits. In the string above it starts at
    // 32767, so the cut would leave half a pair and the whole argument is emptied.
    const std::string endingAtCut = std::string(32765, 'a') + "\xF0\x9F\x90\xB1" + "tail";
    struct Case {
        const char* name;
        std::vector<const char*> argv;
        QList<QByteArray> expected;
    };
    const QList<Case> cases = {
        {"none", {"kestova"}, {}},
        {"valid UTF-8", {"kestova", "Kätzchen", "--flag", "", "\xF0\x9F\x90\xB1"},
         {"Kätzchen", "--flag", "", "\xF0\x9F\x90\xB1"}},
        {"invalid UTF-8 alone is emptied", {"kestova", "ok", "\xFF\xFE", "\xC0\xAF", "\xED\xA0\x80", "also ok"},
         {"ok", "", "", "", "also ok"}},
        {"40000 characters are cut to 32767", {"kestova", long40000.c_str()}, {QByteArray(32767, 'k')}},
        {"a cut through a surrogate pair empties it", {"kestova", straddling.c_str()}, {QByteArray()}},
        {"a pair just before the cut stays", {"kestova", endingAtCut.c_str()},
         {QByteArray(32765, 'a') + "\xF0\x9F\x90\xB1"}},
        {"a missing argument is empty", {"kestova", nullptr, "x"}, {"", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QByteArray> arguments = entryArguments(int(c.argv.size()), c.argv.data());
        ASSERT_EQ(arguments.size(), c.expected.size());
        for (qsizetype i = 0; i < arguments.size(); ++i)
            EXPECT_EQ(arguments[i], c.expected[i]) << "argument " << i;
    }
}
