#pragma once

#include "engine/render/device/Gl.h"

#include <string_view>

namespace kf::render {

/// The pair `shaders/NAME.vert` and `.frag`, each preceded by `defines` and `shaders/common.glsl`.
class Program {
public:
    /// Throws AssetError.
    explicit Program(std::string_view name, std::string_view defines = {});
    Program(const Program&) = delete;
    ~Program();

    void use() const { glUseProgram(program); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program, name); }

private:
    GLuint program;
};

} // namespace kf::render
