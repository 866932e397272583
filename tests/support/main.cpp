#include <gmock/gmock.h>

#include "host/guarded.h"

namespace {

// A module that swallows an exception goes on, so the test might not notice by itself.
class ExceptionCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(TakeCaughtExceptionCount(), 0) << "the module caught an exception";
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ExceptionCheck);
    return RUN_ALL_TESTS();
}
