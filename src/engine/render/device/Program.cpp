/*
 * Compiles a vertex and a fragment shader, links them into a program and ties its samplers to
 * fixed texture units. A step that fails throws an AssetError with the first line of the device's
 * log. The constructor leaves the new program in use.
 */
#include "engine/render/device/Program.h"

#include "engine/assets/Files.h"

#include <fmt/core.h>

namespace kf::render {

namespace {

constexpr int longestLog = 1024;

std::string firstLine(std::string_view log)
{
    return std::string(log.substr(0, log.find('\n')));
}

void attachStage(GLuint program, GLenum stage, const std::string& file, std::string_view defines)
{
    const std::string source = fmt::format("#version 300 es\n{}{}#line 1\n{}", defines,
                                           Assets::text("shaders/common.glsl"), Assets::text(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and lives on with the program, so its status
    // can still be read below.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[longestLog] = "";
        glGetShaderInfoLog(shader, longestLog, nullptr, log);
        throw AssetError(file, "does not compile with common.glsl: " + firstLine(log));
    }
}

void link(GLuint program, const std::string& files)
{
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[longestLog] = "";
        glGetProgramInfoLog(program, longestLog, nullptr, log);
        throw AssetError(files, "do not link: " + firstLine(log));
    }
}

} // namespace

Program::Program(std::string_view name, std::string_view defines) : program(glCreateProgram())
{
    const std::string stem = fmt::format("shaders/{}", name);
    attachStage(program, GL_VERTEX_SHADER, stem + ".vert", defines);
    attachStage(program, GL_FRAGMENT_SHADER, stem + ".frag", defines);
    link(program, fmt::format("{0}.vert and {0}.frag", stem));

    // glUniform1i acts on the program in use. A sampler that the shaders lack has location -1,
    // which is silently ignored.
    use();
    glUniform1i(uniform("picture"), int(Unit::Picture));
    glUniform1i(uniform("lightmap"), int(Unit::Lightmap));
    glUniform1i(uniform("shadowMap"), int(Unit::ShadowMap));
}

Program::~Program()
{
    glDeleteProgram(program);
}

} // namespace kf::render
