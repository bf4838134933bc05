/*
 * Checks the rules of validateCat in their reporting order, then how they combine with the strict
 * number reader. The table covers blank names, the birth date, body condition score, height and
 * parent ids, mostly at the edges of the accepted range. The second test feeds typed text through
 * parseStrictNumber into the height, because the validator itself lets NaN pass.
 */
#include "core/utils/parse_strict_number.h"
#include "domain/validation/validate_cat.h"
#include "validation_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

// The id c1 matters: the own-parent rows set a parent to the same id. Optional fields stay unset,
// so their rules have nothing to report.
static Cat validCat()
{
    return Cat{.id = "c1", .registeredName = "Aria"};
}

TEST(ValidateCat, RulesInOrder)
{
    struct Case {
        const char* what;
        Cat cat;
        const char* expected;
    };
    // Each row gets its own valid cat with one change applied, so the rows do not depend on each
    // other.
    const auto with = [](auto change) {
        Cat c = validCat();
        change(c);
        return c;
    };
    const Case cases[] = {
        {"valid", validCat(), ""},
        {"all five fail",
         with([](Cat& c) {
             // Every value sits just outside its rule: a name of spaces only, a birth date one day
             // ahead, score 0 where 1 is the lowest, height 0 where it must be above zero, and the
             // cat's own id as sire.
             c.registeredName = "   ";
             c.dateOfBirth = kNow.addDays(1);
             c.bodyConditionScore = 0;
             c.heightCm = 0.0;
             c.sireId = "c1";
         }),
         "missingRegisteredName futureDateOfBirth invalidBodyConditionScore invalidHeight catIsOwnParent"},
        {"empty name", with([](Cat& c) { c.registeredName = ""; }), "missingRegisteredName"},
        {"tab and line break only", with([](Cat& c) { c.registeredName = "\t\n"; }), "missingRegisteredName"},
        {"no-break space only", with([](Cat& c) { c.registeredName = "\u00A0\u2003"; }), "missingRegisteredName"},
        {"born now", with([](Cat& c) { c.dateOfBirth = kNow; }), ""},
        {"born a second from now", with([](Cat& c) { c.dateOfBirth = kNow.addSecs(1); }), "futureDateOfBirth"},
        {"born at midnight today", with([](Cat& c) { c.dateOfBirth = kNow.date().startOfDay(); }), ""},
        {"score 1", with([](Cat& c) { c.bodyConditionScore = 1; }), ""},
        {"score 9", with([](Cat& c) { c.bodyConditionScore = 9; }), ""},
        {"score 10", with([](Cat& c) { c.bodyConditionScore = 10; }), "invalidBodyConditionScore"},
        {"score -1", with([](Cat& c) { c.bodyConditionScore = -1; }), "invalidBodyConditionScore"},
        {"height 0.1", with([](Cat& c) { c.heightCm = 0.1; }), ""},
        {"negative height", with([](Cat& c) { c.heightCm = -3.0; }), "invalidHeight"},
        {"NaN height passes the above-zero rule", with([](Cat& c) { c.heightCm = std::nan(""); }), ""},
        {"own dam", with([](Cat& c) { c.damId = "c1"; }), "catIsOwnParent"},
        {"own sire and dam: once", with([](Cat& c) { c.sireId = c.damId = "c1"; }), "catIsOwnParent"},
        {"ids compare exactly", with([](Cat& c) { c.sireId = "C1"; }), ""},
        {"other parents", with([](Cat& c) { c.sireId = "s"; c.damId = "d"; }), ""},
    };
    // Comparing complete lists also proves that a cat that is both its own sire and dam is
    // reported once.
    for (const Case& c : cases)
        EXPECT_EQ(errorNames(validateCat(c.cat, kNow)), names(c.expected)) << c.what;
}

// Numbers reach records only through the strict reader, which refuses "nan" and "inf":
// a form leaves the field absent (and says the text cannot be read), so no NaN or
// infinity is ever stored as a height, weight or amount.
TEST(ValidateCat, NonNumbersNeverReachTheValidator)
{
    // The text 1e999 looks like a number but exceeds the range of a double, so it is refused along
    // with the spelled-out non-numbers.
    for (const char* typed : {"nan", "NaN", "inf", "-inf", "1e999"}) {
        Cat cat = validCat();
        // A refused text yields an empty optional, which leaves the height absent, and an absent
        // height is no error.
        cat.heightCm = parseStrictNumber(QString::fromLatin1(typed));
        EXPECT_FALSE(cat.heightCm) << typed;
        EXPECT_TRUE(validateCat(cat, kNow).isEmpty()) << typed;
    }
    Cat cat = validCat();
    // Zero is readable, so it gets past the reader and it is the validator that refuses it.
    cat.heightCm = parseStrictNumber(u"0");
    EXPECT_EQ(errorNames(validateCat(cat, kNow)), names("invalidHeight"));
}
