#pragma once

#include "support/screen_fixture.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// Fake repositories, a router standing at "/cats", English texts and the light theme.
class CatsScreenTest : public ScreenFixture {
protected:
    CatsScreenTest() : ScreenFixture(u"/cats"_qs) {}
    FakeCatRepository& cats = fake.repositories.cats;
};
