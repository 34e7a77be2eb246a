/*
 * Builds shader programs from text assets and keeps each one for later use. Use looks up the name
 * and features together, links on the first request and makes the program current; the Set methods
 * then fill its uniforms. Both stages come from the same source, told apart by macros.
 */
#include "engine/render/Program.h"

#include <GLES3/gl3.h>

#include <array>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Immortal.h"
#include "engine/core/Text.h"

namespace {

/// A shader's text with each `#include "NAME"` line replaced by the text of the shader NAME.
std::string SourceOf(const std::string& name, int depth = 0) {
    // Stops includes that go round in circles; a chain of up to four includes below the first
    // shader still works.
    if (depth > 4) throw std::runtime_error("shader " + name + " includes itself");
    std::string source;
    for (const std::string& line : Text::Split(Assets::Load<TextAsset>("Shaders/" + name + ".glsl")->text, '\n')) {
        constexpr std::string_view kInclude = "#include \"";
        // The line must match exactly: an indented include, or one with a blank after the quote,
        // is passed on as it stands.
        const bool includes = line.starts_with(kInclude) && line.ends_with('"');
        source +=
            includes ? SourceOf(line.substr(kInclude.size(), line.size() - kInclude.size() - 1), depth + 1) : line;
        source += '\n';
    }
    return source;
}

GLuint Link(const std::string& name, const std::string& features) {
    std::string source;
    for (const std::string& feature : Text::Split(features, ' ')) {
        if (!feature.empty()) source += "#define " + feature + "\n";
    }
    // Fragment shaders in OpenGL ES have no default precision for floats. Restarting the line
    // count keeps the macros above out of the numbers in the compiler's messages.
    source += "precision highp float;\n#line 1\n" + SourceOf(name);

    const GLuint program = glCreateProgram();
    std::array<char, 1024> complaint{};
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const char* role = stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n";
        // The version must come before everything else, so the macros follow it as separate
        // pieces.
        const std::array<const char*, 3> pieces{"#version 300 es\n", role, source.c_str()};
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
        glCompileShader(shader);
        // Keeps the first log that is not empty, so the fragment stage does not overwrite what the
        // vertex stage reported.
        if (!complaint[0]) glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
        glAttachShader(program, shader);
        // Only marks the shader; it lives on while attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    // A stage that failed to compile also makes linking fail, so one check covers both.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("shader " + name + " does not compile: " + complaint.data());
    return program;
}

}  // namespace

const Program& Program::Use(const std::string& name, const std::string& features) {
    // The text is compared as it is: the same features in another order make a second program. A
    // map's entries do not move, so references returned earlier stay valid.
    Program& program = Immortal<std::map<std::string, Program>>()[name + " " + features];
    // If Link throws, the handle stays 0 and the next call tries again.
    if (!program.handle_) program.handle_ = Link(name, features);
    glUseProgram(program.handle_);
    return program;
}

const Program& Program::Set(const char* uniform, const Vec4& value) const {
    // Writes to whichever program is current, so call it before Use picks another. A name the
    // shader does not use gives location -1, which GL ignores.
    glUniform4fv(glGetUniformLocation(handle_, uniform), 1, &value[0]);
    return *this;
}

const Program& Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(handle_, uniform), value);
    return *this;
}

const Program& Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(handle_, uniform), 1, GL_FALSE, &value[0][0]);
    return *this;
}
