// A module that loads and answers by name, but has no class "Limelight".
namespace engine {
class Clip;
}

extern "C" __attribute__((visibility("default"))) bool limelight_has_class(const char*) { return false; }
extern "C" __attribute__((visibility("default"))) engine::Clip* limelight_create(const char*) { return nullptr; }
