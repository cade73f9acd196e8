/*
 * Wraps OpenGL ES objects in owners that delete them, and gathers small helpers for textures,
 * buffers and vertex inputs. All of it needs a current context, and the helpers work on whatever
 * is bound, so the order of calls counts.
 */
#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <utility>

namespace kf::render {

/// Owns one object of the graphics device.
template <auto create, auto destroy>
class GlObject {
public:
    GlObject() { create(1, &name); }
    // The source keeps the name 0, which the delete functions ignore. Declaring this constructor
    // also rules out copies, so an object has one owner.
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) { }
    ~GlObject() { destroy(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

inline bool isSoftwareRasteriser()
{
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

/// The texture units of the shaders' samplers.
enum class Unit { Picture, Lightmap, ShadowMap };

inline void bindTexture(Unit unit, GLuint texture)
{
    // The unit stays active afterwards, which is what lets setSampling() and uploads reach this
    // texture.
    glActiveTexture(GL_TEXTURE0 + int(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

/// For the texture that was bound last.
inline void setSampling(GLint minification, GLint wrap)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

inline void setCapability(GLenum capability, bool on)
{
    (on ? glEnable : glDisable)(capability);
}

template <class List>
void fillBuffer(GLenum target, GLuint buffer, const List& list, GLenum usage = GL_STREAM_DRAW)
{
    // The buffer stays bound. For GL_ELEMENT_ARRAY_BUFFER that binding belongs to the current
    // vertex array, so the right one must be bound before the call.
    glBindBuffer(target, buffer);
    glBufferData(target, std::span(list).size_bytes(), std::data(list), usage);
}

inline const void* bufferOffset(std::size_t bytes)
{
    // While a buffer is bound, OpenGL reads its pointer arguments as byte offsets into it.
    return reinterpret_cast<const void*>(bytes);
}

/// Feeds a shader input from the bound array buffer, which holds `Element`s.
template <class Element>
void setAttribute(GLuint location, int size, GLenum type, std::size_t offset, bool normalised = false)
{
    // Both calls change the bound vertex array and no other.
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalised, sizeof(Element), bufferOffset(offset));
}

} // namespace kf::render
