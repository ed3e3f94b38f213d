#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// A linked GL program from vertex and fragment source. Needs a current GL context; a compile
// or link failure is logged with the driver's message and leaves the program invalid.
class ShaderProgram {
public:
    ShaderProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool IsValid() const { return program != 0; }
    uint32_t Handle() const { return program; }
    // -1 when the program has no such active uniform.
    int32_t Uniform(const char* uniformName) const;

private:
    uint32_t program = 0;
};

}  // namespace Engine
