#pragma once
// What must happen inside the application's event loop: ending the program ends that loop, so a
// test gives the input that ends it from inside, as a user's input comes.

#include <functional>

namespace test_support {

// Runs the event loop, gives input from inside it, and returns what the loop returned once
// something ended it; -1 when nothing did within five seconds, so that the test still ends.
int runInEventLoop(const std::function<void()>& input);

} // namespace test_support
