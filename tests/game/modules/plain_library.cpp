// A shared library that is no game module at all.
extern "C" __attribute__((visibility("default"))) int limelight_test_answer() { return 42; }
