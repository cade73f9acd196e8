#pragma once

#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

#include <SDL.h>

namespace kf {

/// An engine test with the renderer started in a window that needs no display.
class DrawingTest : public EngineTest {
protected:
    void openWindow(int width, int height)
    {
        ASSERT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        context = SDL_GL_CreateContext(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL));
        ASSERT_TRUE(context) << SDL_GetError();
        Renderer::start();
    }

    void TearDown() override
    {
        Renderer::stop();
        SDL_GL_DeleteContext(context);
        SDL_VideoQuit();
    }

    /// Of `picture`, counted from its bottom left.
    Color pixel(int x, int y) const
    {
        const std::uint8_t* bytes = &picture.rgba.at(((picture.height - 1 - y) * picture.width + x) * 4);
        return Color(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.f;
    }

    Image picture;

private:
    SDL_GLContext context = nullptr;
};

} // namespace kf
