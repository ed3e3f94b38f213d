/*
 * Turns the scene's cameras, renderers and main light into OpenGL ES calls. Render frees queued GL
 * objects, orders the cameras, and for each one collects draw items, sorts them and draws them
 * with the lit shader; the overlay batch follows with its own shader. The Prepare methods create
 * and refresh GL objects on demand, keeping names and versions in the mesh or texture itself. Each
 * renderer has its own context number, and a stored number that differs marks those names as
 * belonging to another renderer. GL state such as the depth mask, scissor and bound vertex array
 * carries over between steps, so the order of calls matters.
 */
#include "engine/render/ForwardRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/GpuReleaseQueue.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Attribute slots shared by the shaders and the vertex arrays.
constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2, kColor = 3;

// The normal gets its own matrix because the model matrix would tilt it under uneven scale. The
// attribute locations must match the slot constants above.
const char* const kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
}
)";

// The light direction points away from the light, so it is negated before the dot product. Back
// faces flip their normal so both sides of a double-sided surface are lit. Lighting scales only
// rgb; alpha passes through unchanged.
const char* const kLitFragment = R"(#version 300 es
precision mediump float;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform int u_lit;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
out vec4 o_color;
void main() {
    vec4 c = texture(u_texture, v_uv) * u_color * v_color;
    if (u_lit != 0) {
        vec3 n = normalize(v_normal);
        if (!gl_FrontFacing) n = -n;
        c.rgb *= u_ambient + u_lightColor * max(dot(n, -u_lightDirection), 0.0);
    }
    o_color = c;
}
)";

// Maps pixels to clip space with the origin at the bottom left: on a 540 x 960 screen, (0, 0)
// becomes (-1, -1) and (270, 480) becomes (0, 0).
const char* const kOverlayVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kOverlayFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv) * v_color; }
)";

// Starts at 1 because GpuReleaseQueue treats context 0 as none and drops such entries.
uint32_t nextContext = 1;

struct OverlayEntry {
    int id;
    ForwardRenderer::OverlayPass pass;
};

struct Overlays {
    std::vector<OverlayEntry> passes;
    int nextId = 1;
};

// Built on first use and never destroyed, so passes can be added or removed during static
// construction and destruction, with or without a renderer.
Overlays& O() {
    static auto* overlays = new Overlays;
    return *overlays;
}

// An empty span gives 0, which PrepareMesh uses as the sign that an optional attribute is absent.
template <class T>
size_t Bytes(std::span<const T> values) {
    return values.size() * sizeof(T);
}

}  // namespace

ForwardRenderer::ForwardRenderer()
    : context(nextContext++),
      litProgram(std::make_unique<ShaderProgram>("lit", kLitVertex, kLitFragment)),
      overlayProgram(std::make_unique<ShaderProgram>("overlay", kOverlayVertex, kOverlayFragment)) {
    const ShaderProgram& lit = *litProgram;
    uniforms.model = lit.Uniform("u_model");
    uniforms.viewProjection = lit.Uniform("u_viewProjection");
    uniforms.normalMatrix = lit.Uniform("u_normalMatrix");
    uniforms.color = lit.Uniform("u_color");
    uniforms.lit = lit.Uniform("u_lit");
    uniforms.lightDirection = lit.Uniform("u_lightDirection");
    uniforms.lightColor = lit.Uniform("u_lightColor");
    uniforms.ambient = lit.Uniform("u_ambient");
    uniforms.texture = lit.Uniform("u_texture");
    uniforms.screenSize = overlayProgram->Uniform("u_screenSize");
    uniforms.overlayTexture = overlayProgram->Uniform("u_texture");

    // One opaque white texel stands in for a missing texture: multiplying by it leaves the other
    // colours unchanged, so the shaders need no untextured variant.
    const Color32 white{255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    // The default minifying filter expects mipmaps; with only one level the texture would be
    // incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &overlayVertexArray);
    glGenBuffers(1, &overlayVertexBuffer);
    glGenBuffers(1, &overlayIndexBuffer);
    // The vertex array must be bound first, since it records the index buffer binding and the
    // attribute layout. DrawOverlay then only has to bind the vertex array to get both back.
    glBindVertexArray(overlayVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIndexBuffer);
    constexpr GLsizei stride = sizeof(SpriteBatch::Vertex);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(SpriteBatch::Vertex, position)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(SpriteBatch::Vertex, uv)));
    glEnableVertexAttribArray(kColor);
    // The bytes are normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(SpriteBatch::Vertex, color)));
    // Unbinding keeps later index buffer bindings from changing this vertex array.
    glBindVertexArray(0);

    if (!IsValid()) Log::Error("[Renderer]: the shaders did not build; nothing will be drawn");
}

ForwardRenderer::~ForwardRenderer() {
    // Objects queued since the last frame are deleted here, while their context number still
    // matches this renderer. The GL context must still be current.
    ReleaseQueuedObjects();
    glDeleteTextures(1, &whiteTexture);
    glDeleteVertexArrays(1, &overlayVertexArray);
    glDeleteBuffers(1, &overlayVertexBuffer);
    glDeleteBuffers(1, &overlayIndexBuffer);
}

bool ForwardRenderer::IsValid() const { return litProgram->IsValid() && overlayProgram->IsValid(); }

int ForwardRenderer::AddOverlayPass(OverlayPass pass) {
    // Ids only count up and are not handed out again after a removal, so an old id cannot remove a
    // newer pass.
    const int id = O().nextId++;
    O().passes.push_back({id, std::move(pass)});
    return id;
}

void ForwardRenderer::RemoveOverlayPass(int id) {
    // An id that is not registered matches nothing and leaves the list as it is.
    std::erase_if(O().passes, [id](const OverlayEntry& e) { return e.id == id; });
}

void ForwardRenderer::ReleaseQueuedObjects() {
    // Objects of an earlier context died with it; only ours are deleted.
    GpuReleaseQueue::Drain([this](const GpuReleaseQueue::Entry& e) {
        // Drain clears the whole queue afterwards, so entries skipped here are dropped, not kept
        // for another renderer.
        if (e.context != context) return;
        switch (e.kind) {
            case GpuReleaseQueue::Kind::Buffer:
                glDeleteBuffers(1, &e.name);
                break;
            case GpuReleaseQueue::Kind::VertexArray:
                glDeleteVertexArrays(1, &e.name);
                break;
            case GpuReleaseQueue::Kind::Texture:
                glDeleteTextures(1, &e.name);
                break;
            case GpuReleaseQueue::Kind::Framebuffer:
                glDeleteFramebuffers(1, &e.name);
                break;
            case GpuReleaseQueue::Kind::Renderbuffer:
                glDeleteRenderbuffers(1, &e.name);
                break;
        }
    });
}

// Returns the mesh's vertex array, or 0 when its indices do not fit its vertices. GL work happens
// only for a mesh new to this context or one whose version changed; otherwise the stored result is
// returned.
uint32_t ForwardRenderer::PrepareMesh(const Mesh& mesh) {
    Mesh::GpuState& gpu = mesh.gpu;
    // Names from another context mean nothing here, so they are forgotten without being deleted.
    // Clearing the state also forgets the old buffer sizes, which makes the new buffers get
    // storage below.
    if (gpu.context != context) {
        gpu = {};
        gpu.context = context;
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    if (gpu.version == mesh.version) return gpu.drawable ? gpu.vertexArray : 0;
    // Recorded before the index check, so a bad mesh is checked and logged once per version; later
    // calls return 0 through the stored drawable flag.
    gpu.version = mesh.version;
    ++stats.uploads;

    // Vertices set after the triangles can leave indices dangling.
    const auto n = static_cast<size_t>(mesh.VertexCount());
    // A negative index turns into a huge size_t and fails the same test. With 4 vertices, index 3
    // passes while 4 and -1 do not. A mesh with no indices passes.
    gpu.drawable = std::all_of(mesh.triangles.begin(), mesh.triangles.end(),
                               [n](int32_t index) { return static_cast<size_t>(index) < n; });
    if (!gpu.drawable) {
        Log::Error("[Renderer]: mesh '" + mesh.name + "' has an index past its " + std::to_string(n) +
                   " vertices; it is not drawn");
        return 0;
    }
    // Optional arrays are used only when they have one entry per vertex.
    const std::span<const Vector3> normals = mesh.normals.size() == n ? mesh.Normals() : std::span<const Vector3>();
    const std::span<const Vector2> uv = mesh.uv.size() == n ? mesh.UV() : std::span<const Vector2>();
    const std::span<const Color> colors = mesh.colors.size() == n ? mesh.Colors() : std::span<const Color>();
    // One buffer holds the arrays back to back, not interleaved. Four vertices with normals and
    // UVs but no colours put positions at byte 0, normals at 48 and UVs at 96, for a total of 128.
    const size_t positionBytes = Bytes(mesh.Vertices());
    const size_t normalOffset = positionBytes;
    const size_t uvOffset = normalOffset + Bytes(normals);
    const size_t colorOffset = uvOffset + Bytes(uv);
    const size_t total = colorOffset + Bytes(colors);

    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    // Storage is replaced only when the data outgrows it; smaller data is written over the front
    // of the old buffer. A first allocation is hinted as static, and a mesh that has to grow is
    // treated as changing often.
    if (total > gpu.vertexBufferBytes) {
        // Meshes re-uploaded every frame (particles, trails) keep a buffer big enough.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr,
                     gpu.vertexBufferBytes == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
        gpu.vertexBufferBytes = total;
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(positionBytes), mesh.vertices.data());
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    auto attribute = [](GLuint slot, GLint components, size_t offset, size_t bytes, const void* data) {
        // The vertex array remembers enabled slots, so a mesh that has lost its colours, for
        // instance, must have that slot turned off or it would read stale bytes. A disabled slot
        // takes the constant value that Render sets.
        if (bytes == 0) {
            glDisableVertexAttribArray(slot);
            return;
        }
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(offset));
    };
    attribute(kNormal, 3, normalOffset, Bytes(normals), normals.data());
    attribute(kUv, 2, uvOffset, Bytes(uv), uv.data());
    attribute(kColor, 4, colorOffset, Bytes(colors), colors.data());

    const size_t indexBytes = Bytes(mesh.Triangles());
    // Bound while the mesh's vertex array is bound, so that array records it and DrawList can draw
    // without binding an index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    if (indexBytes > gpu.indexBufferBytes) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), nullptr,
                     gpu.indexBufferBytes == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
        gpu.indexBufferBytes = indexBytes;
    }
    if (indexBytes > 0)
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), mesh.triangles.data());
    glBindVertexArray(0);
    return gpu.vertexArray;
}

// Returns a name that can be bound, with the white texture standing in for null and for a render
// texture that has no storage in this context. The upload path leaves its texture bound, so
// callers bind the returned name themselves.
uint32_t ForwardRenderer::PrepareTexture(const Texture* texture) {
    if (!texture) return whiteTexture;
    Texture::GpuState& gpu = texture->gpu;
    if (texture->renderTarget) {
        // Its storage comes from its render texture; never drawn yet means nothing to show.
        if (gpu.context != context || gpu.texture == 0) return whiteTexture;
    } else if (gpu.context != context) {
        gpu = {};
        gpu.context = context;
        glGenTextures(1, &gpu.texture);
    }
    // Filter and wrap modes are applied only past this point, so a change to them takes effect
    // only along with a new version.
    if (gpu.version == texture->version) return gpu.texture;
    gpu.version = texture->version;
    ++stats.uploads;
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    // A render texture's pixels live only on the GPU; uploading here would overwrite what a camera
    // drew, so just its sampler settings are applied.
    if (!texture->renderTarget)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->pixels.data());
    const GLint filter = texture->filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture->wrap == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Neither filter uses mipmaps, so the single uploaded level is enough.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return gpu.texture;
}

// Builds the framebuffer once per context. A failure is remembered as framebuffer 0 under the
// current context number, so later calls return false at once without retrying or logging again.
bool ForwardRenderer::PrepareRenderTarget(RenderTexture& target) {
    RenderTexture::GpuState& gpu = target.gpu;
    if (gpu.context == context) return gpu.framebuffer != 0;
    gpu = {};
    gpu.context = context;
    Texture& color = *target.colorTexture;
    color.gpu = {};
    color.gpu.context = context;
    glGenTextures(1, &color.gpu.texture);
    glBindTexture(GL_TEXTURE_2D, color.gpu.texture);
    // The null pointer reserves storage without filling it; the camera's drawing supplies the
    // pixels.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, color.width, color.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &gpu.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.gpu.texture, 0);
    if (target.depthBuffer) {
        glGenRenderbuffers(1, &gpu.depthRenderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.depthRenderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, color.width, color.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depthRenderbuffer);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Sampler settings are applied by PrepareTexture on first use.
    color.gpu.version = 0;
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    Log::Error("[Renderer]: a " + std::to_string(color.width) + " x " + std::to_string(color.height) +
               " render texture is incomplete (status " + std::to_string(status) + ")");
    glDeleteFramebuffers(1, &gpu.framebuffer);
    gpu.framebuffer = 0;
    return false;
}

void ForwardRenderer::Render() {
    stats = {};
    // Done before the validity check so that queued objects are freed even when the shaders did
    // not build and nothing is drawn.
    ReleaseQueuedObjects();
    if (!IsValid()) return;

    cameras.clear();
    const std::span<Camera* const> all = Camera::AllCameras();
    for (size_t i = 0; i < all.size(); ++i) cameras.push_back({all[i], static_cast<int>(i)});
    // Render-texture cameras go first so that screen cameras sample this frame's image. Next comes
    // lower depth first, so higher depths draw on top. std::sort is not stable, so the original
    // position settles ties and keeps equal cameras from swapping between frames.
    std::sort(cameras.begin(), cameras.end(), [](const CameraEntry& a, const CameraEntry& b) {
        const bool aTexture = a.camera->TargetTexture() != nullptr, bTexture = b.camera->TargetTexture() != nullptr;
        if (aTexture != bTexture) return aTexture;
        if (a.camera->Depth() != b.camera->Depth()) return a.camera->Depth() < b.camera->Depth();
        return a.order < b.order;
    });

    // Generic attribute values for meshes without normals, UVs or colours.
    glVertexAttrib3f(kNormal, 0.0f, 0.0f, -1.0f);
    // White is the neutral vertex colour, since the shader multiplies by it. These values belong
    // to the context and not to a vertex array, so one setting serves every mesh.
    glVertexAttrib2f(kUv, 0.0f, 0.0f);
    glVertexAttrib4f(kColor, 1.0f, 1.0f, 1.0f, 1.0f);
    glFrontFace(GL_CW);  // front faces wind clockwise on screen (see Mesh)

    const bool screenCamera =
        std::any_of(cameras.begin(), cameras.end(), [](const CameraEntry& e) { return !e.camera->TargetTexture(); });
    // With no camera drawing to the screen, nothing else would clear it, and the overlay would
    // land on leftover contents.
    if (!screenCamera) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Display::Width(), Display::Height());
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const CameraEntry& e : cameras) RenderCamera(*e.camera);
    DrawOverlay();
    glBindVertexArray(0);
}

void ForwardRenderer::RenderCamera(Camera& camera) {
    RenderTexture* target = camera.TargetTexture().get();
    // A camera whose target cannot be built is skipped for this frame; falling through would send
    // its image somewhere it does not belong.
    if (target && !PrepareRenderTarget(*target)) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->gpu.framebuffer : 0);
    glViewport(0, 0, camera.PixelWidth(), camera.PixelHeight());
    // glClear obeys the scissor box and the depth mask, so both are reset first; otherwise the
    // clear could miss part of the target or leave old depth behind. Any clear flag other than the
    // two tested keeps the earlier contents.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (camera.ClearFlags() == CameraClearFlags::SolidColor) {
        const Color c = camera.BackgroundColor();
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.ClearFlags() == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    Collect(camera);
    // Comparing pointers only serves to bring equal materials, textures and meshes together; which
    // group comes first has no meaning, because the depth test settles what is visible.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material != b.material) return a.material < b.material;
        if (a.texture != b.texture) return a.texture < b.texture;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.order < b.order;
    });
    // The sorting order outranks distance. Items with (order, distance) of (0, 5), (1, 20) and (0,
    // 9) draw as (0, 9), (0, 5), (1, 20), so the far item with order 1 still ends up on top.
    std::sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.order < b.order;
    });

    glUseProgram(litProgram->Handle());
    const Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const Light* light = Light::Main();
    // Without a light, the zero intensity leaves only the ambient term; the direction is then just
    // a valid unit vector for the shader.
    const Vector3 direction = light ? glm::normalize(light->Direction()) : Vector3(0.0f, 0.0f, 1.0f);
    const Color lc = light ? light->GetColor() : Color::Black();
    const float intensity = light ? light->Intensity() : 0.0f;
    const Color ambient = RenderSettings::AmbientLight();
    glUniform3f(uniforms.lightDirection, direction.x, direction.y, direction.z);
    glUniform3f(uniforms.lightColor, lc.r * intensity, lc.g * intensity, lc.b * intensity);
    glUniform3f(uniforms.ambient, ambient.r, ambient.g, ambient.b);
    glUniform1i(uniforms.texture, 0);
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Opaque items go first and fill the depth buffer, so transparent ones behind them are
    // rejected and the rest blend over finished colours.
    DrawList(opaque);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up correctly: alpha 0.5 over an opaque
    // pixel gives 0.5 + 1 x 0.5 = 1. Using source alpha for both would give 0.75 and leave a hole
    // in a render texture.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent items still test depth but do not write it, so one cannot hide another drawn
    // after it.
    glDepthMask(GL_FALSE);
    DrawList(transparent);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Fills the two lists for one camera. Meshes and textures are uploaded here, before drawing
// starts, and a renderer is left out when its layer is unseen or its mesh is null, has no indices
// or cannot be drawn.
void ForwardRenderer::Collect(Camera& camera) {
    opaque.clear();
    transparent.clear();
    const Transform& view = camera.GetTransform();
    const Vector3 eye = view.Position(), forward = view.Forward();
    int order = 0;
    for (Renderer* r : Renderer::AllEnabled()) {
        if (!camera.SeesLayer(r->GetGameObject().Layer())) continue;
        const Mesh* mesh = r->PrepareDraw(camera);
        if (!mesh || mesh->IndexCount() == 0) continue;
        if (PrepareMesh(*mesh) == 0) continue;
        const Material& material = r->DrawMaterial();
        const Texture* texture = r->DrawTexture();
        PrepareTexture(texture);
        const Matrix4x4 model = r->ModelMatrix();
        // Column 3 of the model matrix is the object's origin. The distance runs along the view
        // axis, not straight from the eye: from an eye at the origin looking along +z, an object
        // at (3, 0, 4) has distance 4, not 5. It is negative behind the camera.
        const float distance = glm::dot(Vector3(model[3]) - eye, forward);
        const DrawItem item{mesh, &material, texture, model, r->DrawColor(), distance, r->SortingOrder(), order++};
        (material.renderMode == RenderMode::Transparent ? transparent : opaque).push_back(item);
    }
}

// Draws the items in the given order and changes material, texture or vertex array only when it
// differs from the previous item's. RenderCamera must have set the program, the camera and light
// uniforms and texture unit 0.
void ForwardRenderer::DrawList(const std::vector<DrawItem>& items) {
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    const Mesh* mesh = nullptr;
    // A null texture is a valid item value that equals the starting pointer. Without this flag, a
    // first item with no texture would not get the white texture bound.
    bool first = true;
    for (const DrawItem& item : items) {
        if (first || item.material != material) {
            material = item.material;
            glUniform1i(uniforms.lit, material->lit ? 1 : 0);
            if (material->doubleSided)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            ++stats.materialChanges;
        }
        if (first || item.texture != texture) {
            texture = item.texture;
            glBindTexture(GL_TEXTURE_2D, PrepareTexture(texture));
        }
        if (first || item.mesh != mesh) {
            mesh = item.mesh;
            // Collect has already run PrepareMesh on this mesh, so its vertex array belongs to
            // this context.
            glBindVertexArray(mesh->gpu.vertexArray);
        }
        first = false;
        // The inverse transpose keeps normals perpendicular to the surface under uneven scale: a
        // scale of (2, 1, 1) scales normals by (0.5, 1, 1). The shader restores unit length.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix4fv(uniforms.model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(uniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4f(uniforms.color, item.color.r, item.color.g, item.color.b, item.color.a);
        glDrawElements(GL_TRIANGLES, mesh->IndexCount(), GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += mesh->IndexCount() / 3;
    }
}

// Runs the passes into one batch, then uploads it and issues one draw call per batch command. It
// draws to the whole screen on top of the cameras, so it turns off depth testing and culling;
// RenderCamera and DrawList set both again for their own use.
void ForwardRenderer::DrawOverlay() {
    if (O().passes.empty()) return;
    const int width = Display::Width(), height = Display::Height();
    batch.Begin(width, height);
    for (size_t i = 0; i < O().passes.size(); ++i) O().passes[i].pass(batch);
    if (batch.QuadCount() == 0) return;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(overlayProgram->Handle());
    glUniform2f(uniforms.screenSize, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(uniforms.overlayTexture, 0);
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(overlayVertexArray);
    const std::span<const SpriteBatch::Vertex> vertices = batch.Vertices();
    const size_t bytes = Bytes(vertices);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVertexBuffer);
    if (bytes > overlayVertexBytes) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_DYNAMIC_DRAW);
        overlayVertexBytes = bytes;
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    if (batch.QuadCount() > overlayQuadCapacity) {
        // Every quad uses the same index pattern; the buffer only ever grows.
        overlayQuadCapacity = std::max(batch.QuadCount(), overlayQuadCapacity * 2);
        overlayIndices.resize(static_cast<size_t>(overlayQuadCapacity) * 6);
        for (int q = 0; q < overlayQuadCapacity; ++q) {
            const auto v = static_cast<uint32_t>(q * 4);
            // Two triangles share the quad's first and third corners. Quad 1 starts at vertex 4
            // and gets 4, 5, 6, 6, 7, 4, so each quad's four vertices must follow one another
            // around its edge.
            const uint32_t quad[6] = {v, v + 1, v + 2, v + 2, v + 3, v};
            std::copy(quad, quad + 6, overlayIndices.begin() + q * 6);
        }
        // Fills the index buffer recorded by overlayVertexArray, which must therefore still be
        // bound here.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlayIndices.size() * sizeof(uint32_t)),
                     overlayIndices.data(), GL_STATIC_DRAW);
    }
    for (const SpriteBatch::Command& c : batch.Commands()) {
        if (c.scissored) {
            glEnable(GL_SCISSOR_TEST);
            // GL rejects a negative scissor size and would keep the previous box, so an inverted
            // rectangle is clamped to empty and draws nothing.
            glScissor(static_cast<GLint>(c.scissor.x), static_cast<GLint>(c.scissor.y),
                      static_cast<GLsizei>(std::max(c.scissor.width, 0.0f)),
                      static_cast<GLsizei>(std::max(c.scissor.height, 0.0f)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, PrepareTexture(c.texture));
        // The last argument is a byte offset into the index buffer: a command starting at quad 3
        // begins at 3 x 6 x 4 = 72.
        glDrawElements(GL_TRIANGLES, c.quadCount * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(c.firstQuad) * 6 * sizeof(uint32_t)));
        ++stats.drawCalls;
        stats.triangles += c.quadCount * 2;
    }
    // Left on, the last command's scissor box would also cut off clears and drawing in the next
    // frame.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

bool ForwardRenderer::ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out) const {
    if (width <= 0 || height <= 0) return false;
    out.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Empties errors left by earlier calls, so the result reports only on this read. When the read
    // fails, out has already been resized.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return glGetError() == GL_NO_ERROR;
}

bool ForwardRenderer::ReadPixels(const RenderTexture& texture, std::vector<Color32>& out) const {
    // A render texture can be read only after a camera has set it up in this context; until then
    // out is left untouched.
    if (texture.gpu.context != context || texture.gpu.framebuffer == 0) return false;
    out.resize(static_cast<size_t>(texture.Width()) * static_cast<size_t>(texture.Height()));
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_FRAMEBUFFER, texture.gpu.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    // Puts the default framebuffer back so that later calls do not draw into or read from the
    // render texture by accident.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return glGetError() == GL_NO_ERROR;
}

}  // namespace Engine
