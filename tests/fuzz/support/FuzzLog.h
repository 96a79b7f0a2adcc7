#pragma once

namespace testing_support {

// Fuzzing runs millions of inputs: the warnings that bad inputs rightly cause would drown its own report.
class FuzzLog {
public:
    static void Silence();
};

}  // namespace testing_support
