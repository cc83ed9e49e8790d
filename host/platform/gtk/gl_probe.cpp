// Asks EGL which renderer draws GL for this session, before the web view exists.
#include "gl_probe.hpp"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

namespace velmora::host::platform {

std::optional<std::string> probeGlRenderer() {
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || eglInitialize(display, nullptr, nullptr) == EGL_FALSE) {
        return std::nullopt;
    }
    std::optional<std::string> renderer;
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                       EGL_NONE};
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    const EGLint surfaceAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglBindAPI(EGL_OPENGL_ES_API) == EGL_TRUE &&
        eglChooseConfig(display, configAttributes, &config, 1, &count) == EGL_TRUE && count > 0) {
        EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
        EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
        if (context != EGL_NO_CONTEXT && surface != EGL_NO_SURFACE &&
            eglMakeCurrent(display, surface, surface, context) == EGL_TRUE) {
            if (const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) {
                renderer = name;
            }
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        }
        if (surface != EGL_NO_SURFACE) {
            eglDestroySurface(display, surface);
        }
        if (context != EGL_NO_CONTEXT) {
            eglDestroyContext(display, context);
        }
    }
    // The display stays initialised: WebKit may share it, and terminating it under WebKit's
    // feet would cost it a second set-up.
    return renderer;
}

}  // namespace velmora::host::platform
