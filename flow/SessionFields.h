#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The session fields by name, for tools that read and set them (the inspector).
namespace session {

struct Field {
    std::string name;
    std::variant<int*, bool*, std::string*> value;
};

const std::vector<Field>& fields();
const Field* find(std::string_view name);
// Formatted as the inspector formats values.
std::string get(const Field& f);
// False when the text is not a value of the field's type; the field is then unchanged.
bool set(const Field& f, const std::string& text);

}  // namespace session
