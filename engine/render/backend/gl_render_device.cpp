#include "engine/render/backend/gl_render_device.h"

#include "engine/render/backend/gl_shadow_map.h"

#include "engine/assets/resource_store.h"
#include "engine/core/log.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <set>
#include <span>
#include <sstream>
#include <string_view>

namespace qg
{

namespace
{

constexpr int ShadowUnit = 7;
// Program variants, each its defines: a body lit per pixel or per vertex,
// with the shadow map or without, with its main texture or without (the
// white default, UNTEXTURED), and an outlined model's shell.
const std::string OutlineVariant = "OUTLINE";
const std::string UntexturedDefine = "UNTEXTURED";

const std::string& bodyVariant(bool vertexLit, bool shadowed, bool untextured)
{
    static const std::string variants[8] = {"",
                                            "UNTEXTURED",
                                            "SHADOWS",
                                            "SHADOWS UNTEXTURED",
                                            "VERTEX_LIGHTING",
                                            "VERTEX_LIGHTING UNTEXTURED",
                                            "VERTEX_LIGHTING SHADOWS",
                                            "VERTEX_LIGHTING SHADOWS UNTEXTURED"};
    return variants[(vertexLit ? 4 : 0) + (shadowed ? 2 : 0) + (untextured ? 1 : 0)];
}

// "#define NAME" for each name of a variant.
std::string variantDefines(const std::string& variant)
{
    std::string defines;
    std::istringstream names(variant);
    for (std::string name; names >> name;)
        defines += "#define " + name + "\n";
    return defines;
}
constexpr int FloatsPerVertex = 3 + 3 + 4 + 2 * Mesh::MaxUvSets;
// A software GPU shades and bins a picture's triangles on the thread that
// sends them, and its own threads rasterize them only once handed over (a
// flush, another picture): handed over every so many, the two run side by
// side. Measured on levels 5 and 6, 10,000 and 20,000 did alike.
constexpr int TRIANGLES_PER_HANDOVER = 20000;

// Used for a shader whose file is missing or does not build, and for the
// shadow map: the standard inputs and the base colour, no lighting.
const char* fallbackSource = R"(
#ifdef VERTEX
layout(location = 0) in vec3 qg_Position;
layout(location = 2) in vec4 qg_Color;
layout(location = 3) in vec2 qg_UV0;
uniform mat4 qg_Model;
uniform mat4 qg_ViewProj;
out vec4 v_Color;
out vec2 v_UV0;
void main()
{
    v_Color = qg_Color;
    v_UV0 = qg_UV0;
    gl_Position = qg_ViewProj * qg_Model * vec4(qg_Position, 1.0);
}
#endif
#ifdef FRAGMENT
in vec4 v_Color;
in vec2 v_UV0;
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main()
{
    fragColor = texture(_MainTex, v_UV0) * _Color * v_Color;
}
#endif
)";

const char* depthSource = R"(
#ifdef VERTEX
layout(location = 0) in vec3 qg_Position;
uniform mat4 qg_Model;
uniform mat4 qg_ViewProj;
void main()
{
    gl_Position = qg_ViewProj * qg_Model * vec4(qg_Position, 1.0);
}
#endif
#ifdef FRAGMENT
void main() {}
#endif
)";

std::optional<std::string> readShaderFile(const std::string& path)
{
    auto file = ResourceStore::Instance().ResolveFile(path, {".glsl"}, "shaders");
    if (!file)
        return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces lines of the form #include "name.glsl" with that file, once each.
bool expandIncludes(const std::string& source, std::string& out, std::set<std::string>& seen,
                    std::string& error)
{
    std::istringstream lines(source);
    std::string line;
    while (std::getline(lines, line))
    {
        size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line.compare(start, 8, "#include") == 0)
        {
            size_t a = line.find('"'), b = line.rfind('"');
            if (a == std::string::npos || b <= a)
            {
                error = "bad include: " + line;
                return false;
            }
            std::string name = line.substr(a + 1, b - a - 1);
            if (name.size() > 5 && name.ends_with(".glsl"))
                name.resize(name.size() - 5);
            if (!seen.insert(name).second)
                continue;
            auto text = readShaderFile(name);
            if (!text)
            {
                error = "missing include " + name;
                return false;
            }
            if (!expandIncludes(*text, out, seen, error))
                return false;
            continue;
        }
        out += line;
        out += '\n';
    }
    return true;
}

// True when the shader or program reached its status; otherwise its info
// log goes to log and it is deleted.
template <class GetStatus, class GetLog, class Delete>
bool succeeded(GLuint object, GLenum status, GetStatus getStatus, GetLog getLog, Delete remove,
               std::string& log)
{
    GLint ok = 0;
    getStatus(object, status, &ok);
    if (ok)
        return true;
    char buffer[4096];
    getLog(object, GLsizei(sizeof buffer), nullptr, buffer);
    log = buffer;
    remove(object);
    return false;
}

GLuint compileStage(GLenum stage, const std::string& source, std::string& log)
{
    GLuint s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    return succeeded(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader, log) ? s : 0;
}

GLuint buildProgram(const std::string& body, const std::string& defines, std::string& log)
{
    std::string head = "#version 330 core\n" + defines;
    GLuint vs = compileStage(GL_VERTEX_SHADER, head + "#define VERTEX\n" + body, log);
    if (!vs)
        return 0;
    GLuint fs = compileStage(GL_FRAGMENT_SHADER, head + "#define FRAGMENT\n" + body, log);
    if (!fs)
    {
        glDeleteShader(vs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    return succeeded(p, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram, log) ? p : 0;
}

Mat4 overlayProjection(int width, int height)
{
    return glm::ortho(0.0f, float(width), 0.0f, float(height), -1.0f, 1.0f);
}

// How a lower-resolution scene is stretched onto the full picture: a whole
// number of pixels for each of its pixels is a plain copy of each (cheaper
// for a software GPU and as sharp), any other ratio is filtered.
GLenum stretchFilter(int fromWidth, int fromHeight, int toWidth, int toHeight)
{
    const bool whole = toWidth % fromWidth == 0 && toHeight % fromHeight == 0;
    return whole && toWidth / fromWidth == toHeight / fromHeight ? GL_NEAREST : GL_LINEAR;
}

// Whether two overlay quads draw the same pixels (the texture's content too).
bool samePicture(const OverlayQuad& a, const OverlayQuad& b, uint64_t versionOfB)
{
    for (int i = 0; i < 4; ++i)
        if (a.corners[i] != b.corners[i] || a.uvs[i] != b.uvs[i])
            return false;
    return a.texture == b.texture && (!a.texture || a.texture->Version() == versionOfB) &&
           a.color == b.color && a.clip == b.clip && (!a.clip || a.clipRect == b.clipRect);
}

} // namespace

struct GlRenderDevice::Impl
{
    // Uniform names are looked up as views: a draw builds no strings.
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    struct Program
    {
        GLuint id = 0;
        std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> locations;
        uint64_t viewSerial = 0;

        GLint Location(std::string_view name)
        {
            auto it = locations.find(name);
            if (it != locations.end())
                return it->second;
            std::string owned(name);
            GLint loc = glGetUniformLocation(id, owned.c_str());
            locations.emplace(std::move(owned), loc);
            return loc;
        }
        // The location of a name with a suffix ("_MainTex" and "_ST"), through a kept string.
        GLint Location(std::string_view name, std::string_view suffix)
        {
            joined.assign(name);
            joined += suffix;
            return Location(joined);
        }
        std::string joined;
    };
    struct GpuMesh
    {
        GLuint vao = 0, vbo = 0, ibo = 0;
        uint64_t version = 0;
        GLsizei indexCount = 0;
        GLsizei vertexCount = 0;
        bool broken = false;
    };
    struct GpuTexture
    {
        GLuint id = 0;
        uint64_t version = 0;
    };

    std::unordered_map<std::string, Program> programs;
    std::unordered_map<std::string, bool> takesUntextured; // by shader: its source knows UNTEXTURED
    std::string keyScratch;
    std::vector<float> quadData; // the overlay's vertices, kept between frames
    std::set<std::string> reportedShaders;
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<uint64_t, GpuTexture> textures;
    std::shared_ptr<Texture> whiteTexture = std::make_shared<Texture>(1, 1, Color::White());
    std::shared_ptr<Texture> blackTexture = std::make_shared<Texture>(1, 1, Color::Black());

    GLuint fbo = 0; // full's, or 0: the window's
    int fboWidth = 0, fboHeight = 0;
    // Frames at scale 1 go straight to the window when it is the drawable,
    // unless the picture is kept for reads between frames (captures).
    bool drawsToWindow = false;
    bool keepsPicture = false;
    bool frameInWindow = false; // the frame being drawn or last drawn
    bool pictureDrawn = false;
    int scale = 1;
    int width = 1, height = 1;

    // The 3D picture at a lower resolution (quality levels below full),
    // stretched onto the full picture before the overlay.
    GLuint sceneFbo = 0; // reduced's
    int sceneWidth = 0, sceneHeight = 0;
    float sceneFactor = 1.0f;   // scene pixels per full-picture pixel
    bool sceneActive = false;   // this frame's 3D views went to the scene target
    bool sceneDrawn = false;    // a view of this frame drew to the scene target
    int framesWithoutScene = 0; // frames since one did
    // Each picture is cleared at its first draw of the frame, unless what
    // comes first covers it anyway: a view's own clear, the scene stretched
    // over the full picture (which leaves the full depth stale).
    bool fullPending = false, scenePending = false, fullDepthStale = false;

    GlShadowMap shadowMap;
    std::vector<GlShadowMap::Rect> shadowRects; // the moving casters', kept between frames
    bool shadowsThisView = false;

    GLuint overlayVao = 0, overlayVbo = 0;

    // New GPU resources a frame may take on (seconds; 0 for no limit).
    double uploadBudget = 0.0;
    double uploadSeconds = 0.0;
    bool soleDevice = false; // upload-only textures drop their pixels once uploaded

    ViewState view;
    uint64_t viewSerial = 1;
    GLuint boundProgram = 0;
    RenderStats* stats = nullptr;
    int trianglesHeld = 0;          // sent since the last hand-over
    std::vector<GLsizei> runCounts; // the draw's runs, kept so that a frame allocates nothing
    std::vector<const void*> runOffsets;

    // The item's runs of g's indices, ready for one call: how many indices
    // they send (all of g's where the item has none).
    GLsizei gatherRuns(const DrawItem& item, const GpuMesh& g)
    {
        runCounts.clear();
        runOffsets.clear();
        if (item.runs.empty())
            return g.indexCount;
        GLsizei count = 0;
        for (const IndexRun& run : item.runs)
        {
            const auto first = GLsizei(std::min<uint32_t>(run.firstIndex, uint32_t(g.indexCount)));
            runCounts.push_back(std::min(GLsizei(run.indexCount), g.indexCount - first));
            runOffsets.push_back(reinterpret_cast<const void*>(size_t(first) * sizeof(uint32_t)));
            count += runCounts.back();
        }
        return count;
    }

    // Draws g's bound indices as gatherRuns readied them.
    void drawGathered(const GpuMesh& g)
    {
        if (runCounts.empty())
            glDrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
        else
            glMultiDrawElements(GL_TRIANGLES, runCounts.data(), GL_UNSIGNED_INT, runOffsets.data(),
                                GLsizei(runCounts.size()));
    }

    // Counts a draw's triangles and hands them over once enough are held.
    void sent(int triangles)
    {
        trianglesHeld += triangles;
        if (trianglesHeld >= TRIANGLES_PER_HANDOVER)
        {
            glFlush();
            trianglesHeld = 0;
        }
    }

    // --- programs ---------------------------------------------------------

    // The programs' key for a shader and variant, built in one kept string.
    const std::string& programKey(const std::string& shaderName, const std::string& variant)
    {
        keyScratch.assign(shaderName);
        keyScratch += '|';
        keyScratch += variant;
        return keyScratch;
    }

    Program& program(const std::string& shaderName, const std::string& variant, const char* builtIn = nullptr)
    {
        auto it = programs.find(programKey(shaderName, variant));
        if (it != programs.end())
            return it->second;
        std::string key = keyScratch;
        Program p;
        std::string log;
        std::string defines = variantDefines(variant);
        if (builtIn)
            p.id = buildProgram(builtIn, defines, log);
        else if (auto source = readShaderFile(shaderName))
        {
            std::string body;
            std::set<std::string> seen;
            if (expandIncludes(*source, body, seen, log))
                p.id = buildProgram(body, defines, log);
        }
        else
            log = "no file shaders/" + shaderName + ".glsl";
        if (!p.id)
        {
            if (reportedShaders.insert(key).second)
                LogError("Shader " + shaderName + " cannot be built (" + log + "), drawing it plain");
            std::string ignored;
            p.id = buildProgram(fallbackSource, "", ignored);
        }
        return programs.emplace(key, std::move(p)).first->second;
    }

    // Whether the material's main texture is the white default and its
    // shader can draw it without sampling it.
    bool untextured(const Shader& shader, const Material& m)
    {
        const ShaderProperty* main = nullptr;
        for (const ShaderProperty& prop : shader.properties)
            if (prop.type == ShaderPropertyType::Texture && prop.name == "_MainTex")
                main = &prop;
        if (!main || main->defaultTexture == "black" || m.GetTexture(main->name))
            return false;
        auto it = takesUntextured.find(shader.name);
        if (it == takesUntextured.end())
        {
            std::string body, ignored;
            std::set<std::string> seen;
            auto source = readShaderFile(shader.name);
            const bool takes = source && expandIncludes(*source, body, seen, ignored) &&
                               body.find("#ifdef " + UntexturedDefine) != std::string::npos;
            it = takesUntextured.emplace(shader.name, takes).first;
        }
        return it->second;
    }

    void use(Program& p)
    {
        if (boundProgram != p.id)
        {
            glUseProgram(p.id);
            boundProgram = p.id;
            ++stats->programChanges;
        }
    }

    void setViewUniforms(Program& p, const Mat4& viewProjection)
    {
        if (p.viewSerial == viewSerial)
            return;
        p.viewSerial = viewSerial;
        glUniformMatrix4fv(p.Location("qg_ViewProj"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniformMatrix4fv(p.Location("qg_View"), 1, GL_FALSE, glm::value_ptr(view.view));
        glUniform3fv(p.Location("qg_CameraPos"), 1, glm::value_ptr(view.cameraPosition));
        glUniform3fv(p.Location("qg_Ambient"), 1, glm::value_ptr(view.ambient.Rgb()));
        Vec3 toLight = view.hasDirectional ? -glm::normalize(view.directionalDirection) : Vec3(0, 1, 0);
        Vec3 lightColor = view.hasDirectional ? view.directionalColor.Rgb() : Vec3(0.0f);
        glUniform3fv(p.Location("qg_LightDir"), 1, glm::value_ptr(toLight));
        glUniform3fv(p.Location("qg_LightColor"), 1, glm::value_ptr(lightColor));
        glUniform4f(p.Location("qg_Fog"), view.fogStart, view.fogEnd, view.fog ? 1.0f : 0.0f,
                    1.0f / std::max(view.fogEnd - view.fogStart, 1e-4f));
        glUniform3fv(p.Location("qg_FogColor"), 1, glm::value_ptr(view.fogColor.Rgb()));
        // The map's clip space to its texture coordinates and depth (0..1).
        const Mat4 toTexture = glm::scale(glm::translate(Mat4(1.0f), Vec3(0.5f)), Vec3(0.5f));
        glUniformMatrix4fv(p.Location("qg_ShadowMatrix"), 1, GL_FALSE,
                           glm::value_ptr(toTexture * view.shadowMatrix));
        glUniform4fv(p.Location("qg_ShadowRange"), 1, glm::value_ptr(view.shadowRange));
        // The four taps lie three quarters of a texel off the centre.
        const float tap = 0.75f / float(std::max(shadowMap.Size(), 1));
        glUniform2f(p.Location("qg_ShadowTap"), tap, tap);
        glUniform1i(p.Location("qg_ShadowMap"), ShadowUnit);
        stats->uniformsSet += 11;
    }

    // --- resources --------------------------------------------------------

    bool meshReady(const Mesh& m) const
    {
        auto it = meshes.find(m.Id());
        return it != meshes.end() && it->second.vao && it->second.version == m.Version();
    }
    // A mesh whose arrays went keeps its count of indices here.
    size_t indexCount(const Mesh& m) const
    {
        if (!m.GeometryReleased())
            return m.IndexCount();
        auto it = meshes.find(m.Id());
        return it != meshes.end() ? size_t(it->second.indexCount) : 0;
    }
    bool textureReady(const Texture& t) const
    {
        auto it = textures.find(t.Id());
        return it != textures.end() && it->second.id && it->second.version == t.Version();
    }
    // Whether drawing the item sends something new to the GPU first.
    bool needsUpload(const DrawItem& item, const std::string& programKey) const
    {
        if (!meshReady(*item.mesh) || !programs.count(programKey))
            return true;
        for (const ShaderProperty& prop : item.material->GetShader().properties)
            if (prop.type == ShaderPropertyType::Texture)
                if (const Texture* t = item.material->GetTexture(prop.name).get(); t && !textureReady(*t))
                    return true;
        return false;
    }
    // The first upload of a frame always goes; the next ones while the budget lasts.
    bool uploadAllowed() const { return uploadBudget <= 0.0 || uploadSeconds < uploadBudget; }

    GLuint texture(Texture& t)
    {
        GpuTexture& g = textures[t.Id()];
        if (g.id && g.version == t.Version())
            return g.id;
        const bool fresh = !g.id;
        if (fresh)
            glGenTextures(1, &g.id);
        glBindTexture(GL_TEXTURE_2D, g.id);
        // A texture whose pixels went after its upload keeps the picture it has.
        if (t.HasPixels() || fresh)
        {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            const bool whiteAlpha = t.Format() == TextureFormat::WhiteAlpha8;
            glTexImage2D(GL_TEXTURE_2D, 0, whiteAlpha ? GL_R8 : GL_RGBA8, t.Width(), t.Height(), 0,
                         whiteAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                         t.HasPixels() ? t.Pixels().data() : nullptr);
            // One channel in memory, read as white with that channel's alpha.
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            const GLint identity[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, whiteAlpha ? swizzle : identity);
            if (soleDevice)
                t.Uploaded();
        }
        GLint filter = t.Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
        GLint wrap = t.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        g.version = t.Version();
        ++stats->textureUploads;
        return g.id;
    }

    // The attributes a vertex buffer holds, in this order: position, then
    // normal, colour and each coordinate set where present. An absent one
    // reads the default the constructor sets (normal up, white, zero).
    struct VertexLayout
    {
        bool normals = true;
        bool colors = true;
        bool uvs[Mesh::MaxUvSets] = {true, true, true, true};

        int Floats() const
        {
            int floats = 3 + (normals ? 3 : 0) + (colors ? 4 : 0);
            for (bool uv : uvs)
                floats += uv ? 2 : 0;
            return floats;
        }
    };
    static VertexLayout layoutOf(const Mesh& m)
    {
        VertexLayout l;
        l.normals = !m.Normals().empty();
        l.colors = !m.Colors().empty();
        for (int c = 0; c < Mesh::MaxUvSets; ++c)
            l.uvs[c] = !m.Uv(c).empty();
        return l;
    }

    static void setupVertexLayout(const VertexLayout& l)
    {
        const GLsizei stride = GLsizei(l.Floats() * sizeof(float));
        size_t offset = 0;
        auto attribute = [stride, &offset](GLuint loc, GLint size, bool present)
        {
            if (!present)
            {
                glDisableVertexAttribArray(loc);
                return;
            }
            glEnableVertexAttribArray(loc);
            glVertexAttribPointer(loc, size, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset * sizeof(float)));
            offset += size_t(size);
        };
        attribute(0, 3, true);
        attribute(1, 3, l.normals);
        attribute(2, 4, l.colors);
        for (int c = 0; c < Mesh::MaxUvSets; ++c)
            attribute(GLuint(3 + c), 2, l.uvs[c]);
    }

    // The mesh's vertices in layout's order, one after another.
    static void interleave(const Mesh& m, const VertexLayout& layout, float* v)
    {
        for (size_t i = 0; i < m.VertexCount(); ++i)
        {
            const Vec3& p = m.Vertices()[i];
            *v++ = p.x, *v++ = p.y, *v++ = p.z;
            if (layout.normals)
            {
                const Vec3& nrm = m.Normals()[i];
                *v++ = nrm.x, *v++ = nrm.y, *v++ = nrm.z;
            }
            if (layout.colors)
            {
                const Color& c = m.Colors()[i];
                *v++ = c.r, *v++ = c.g, *v++ = c.b, *v++ = c.a;
            }
            for (int ch = 0; ch < Mesh::MaxUvSets; ++ch)
                if (layout.uvs[ch])
                {
                    const Vec2& t = m.Uv(ch)[i];
                    *v++ = t.x, *v++ = t.y;
                }
        }
    }

    GpuMesh* mesh(const Mesh& m)
    {
        GpuMesh& g = meshes[m.Id()];
        if (g.vao && g.version == m.Version())
            return g.broken ? nullptr : &g;
        g.version = m.Version();
        if (!m.IsConsistent())
        {
            if (!g.broken)
                LogError("Mesh " + m.Name() +
                         " has mismatched arrays or indices outside its vertices; not drawn");
            g.broken = true;
            return nullptr;
        }
        g.broken = false;
        if (!g.vao)
        {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ibo);
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        }
        // Only the arrays the mesh has go to the GPU, written straight into
        // the buffer: a copy made first would be written and faulted in twice.
        const VertexLayout layout = layoutOf(m);
        const auto bytes = GLsizeiptr(m.VertexCount() * size_t(layout.Floats()) * sizeof(float));
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        setupVertexLayout(layout);
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_DYNAMIC_DRAW);
        if (bytes > 0)
        {
            void* mapped =
                glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
            if (mapped)
            {
                interleave(m, layout, static_cast<float*>(mapped));
                if (!glUnmapBuffer(GL_ARRAY_BUFFER))
                    mapped = nullptr; // the driver lost the contents: sent again below
            }
            if (!mapped)
            {
                std::vector<float> data(size_t(bytes) / sizeof(float));
                interleave(m, layout, data.data());
                glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, data.data());
            }
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.IndexCount() * sizeof(uint32_t)),
                     m.Triangles().data(), GL_DYNAMIC_DRAW);
        g.indexCount = GLsizei(m.IndexCount());
        g.vertexCount = GLsizei(m.VertexCount());
        ++stats->meshUploads;
        return &g;
    }

    // The formats offscreen pictures are made in. A software GPU builds a
    // program's pixel code for each picture format, so pictures made like
    // the window's share the code drawn into the window.
    struct PictureFormats
    {
        GLint color = GL_RGBA8;
        GLenum depth = GL_DEPTH24_STENCIL8;
        GLenum depthAttachment = GL_DEPTH_STENCIL_ATTACHMENT;
    };
    // The window's, where they are eight bits a channel and 24 or 32 of
    // depth without stencil; else the defaults.
    static PictureFormats windowFormats()
    {
        auto size = [](GLenum attachment, GLenum what)
        {
            GLint type = GL_NONE, value = 0;
            glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment,
                                                  GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
            if (type != GL_NONE)
                glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, what, &value);
            return value;
        };
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        PictureFormats f;
        const GLint red = size(GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE);
        const GLint alpha = size(GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE);
        if (red == 8 && (alpha == 0 || alpha == 8))
            f.color = alpha ? GL_RGBA8 : GL_RGB8;
        const GLint depth = size(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
        const GLint stencil = size(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
        if (stencil == 0 && (depth == 24 || depth == 32))
        {
            f.depth = depth == 32 ? GL_DEPTH_COMPONENT32 : GL_DEPTH_COMPONENT24;
            f.depthAttachment = GL_DEPTH_ATTACHMENT;
        }
        return f;
    }

    // An offscreen picture with colour and depth, made or resized to w x h.
    struct Target
    {
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;

        void Ensure(int w, int h, const PictureFormats& formats, bool withDepth = true)
        {
            if (fbo && w == width && h == height)
                return;
            if (!fbo)
            {
                glGenFramebuffers(1, &fbo);
                glGenTextures(1, &color);
                if (withDepth)
                    glGenRenderbuffers(1, &depth);
            }
            // A texture, as only an upload names the order of the channels:
            // the window's, blue first, makes the window's format.
            GLint bound = 0;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
            glBindTexture(GL_TEXTURE_2D, color);
            glTexImage2D(GL_TEXTURE_2D, 0, formats.color, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
            glBindTexture(GL_TEXTURE_2D, GLuint(bound));
            glBindFramebuffer(GL_FRAMEBUFFER, fbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
            if (depth)
            {
                glBindRenderbuffer(GL_RENDERBUFFER, depth);
                glRenderbufferStorage(GL_RENDERBUFFER, formats.depth, w, h);
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, formats.depthAttachment, GL_RENDERBUFFER, depth);
            }
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
                LogError("The offscreen picture of " + std::to_string(w) + " x " + std::to_string(h) +
                         " cannot be made");
            width = w;
            height = h;
        }
        void Delete()
        {
            glDeleteFramebuffers(1, &fbo);
            glDeleteTextures(1, &color);
            if (depth)
                glDeleteRenderbuffers(1, &depth);
            *this = {};
        }
    };

    PictureFormats formats;
    Target full;    // the picture at the window's size (times the screenshot scale)
    Target reduced; // the 3D picture at a quality's lower resolution
    Target warm;    // the hidden picture warm-up draws go to: the same formats, a few pixels
    // A frame of overlay only (the loading screen) whose first quads repeat
    // the last two frames' copies their picture back, drawn once and kept,
    // rather than drawing them again; only the quads after them are drawn.
    struct KeptOverlay
    {
        Target picture;
        size_t quads = 0;    // the picture holds the first so many; 0: none
        size_t lastSame = 0; // the last frame's quads that repeated the one before
        std::vector<OverlayQuad> last;
        std::vector<uint64_t> lastVersions; // of the last quads' textures
    };
    KeptOverlay kept;

    void ensureTargets()
    {
        frameInWindow = drawsToWindow && !keepsPicture && scale == 1;
        if (frameInWindow)
        {
            // The full picture made before the window was drawn into goes.
            if (full.fbo)
                full.Delete();
            fbo = 0;
            fboWidth = width;
            fboHeight = height;
            return;
        }
        full.Ensure(width * scale, height * scale, formats);
        fbo = full.fbo;
        fboWidth = full.width;
        fboHeight = full.height;
    }

    void ensureSceneTarget(int w, int h)
    {
        reduced.Ensure(w, h, formats);
        sceneFbo = reduced.fbo;
        sceneWidth = reduced.width;
        sceneHeight = reduced.height;
    }

    // The framebuffer 3D drawing goes to now, with its pixels per picture pixel.
    GLuint drawTarget(float& pixelScale) const
    {
        pixelScale = sceneActive ? float(scale) * sceneFactor : float(scale);
        return sceneActive ? sceneFbo : fbo;
    }

    static void clearWhole(int w, int h)
    {
        glViewport(0, 0, w, h);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // The full picture, cleared if nothing has covered it yet this frame.
    void readyFull()
    {
        if (!fullPending)
            return;
        fullPending = false;
        fullDepthStale = false;
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        clearWhole(fboWidth, fboHeight);
    }

    // Copies one picture of the full picture's size into another.
    void copyFullSize(GLuint from, GLuint to) const
    {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, fboWidth, fboHeight, 0, 0, fboWidth, fboHeight, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    }

    // Stretches the lower-resolution 3D picture onto the full one.
    void resolveScene()
    {
        if (!sceneActive)
            return;
        sceneActive = false;
        if (fullPending)
        {
            fullPending = false;
            fullDepthStale = true;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
        glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, fboWidth, fboHeight, GL_COLOR_BUFFER_BIT,
                          stretchFilter(sceneWidth, sceneHeight, fboWidth, fboHeight));
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    }

    // --- state ------------------------------------------------------------

    static void applyState(BlendMode blend, CullMode cull, bool zWrite, bool zTest)
    {
        if (blend == BlendMode::Opaque)
            glDisable(GL_BLEND);
        else
        {
            glEnable(GL_BLEND);
            switch (blend)
            {
            case BlendMode::Alpha:
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Additive:
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                break;
            case BlendMode::Multiply:
                glBlendFunc(GL_DST_COLOR, GL_ZERO);
                break;
            default:
                break;
            }
        }
        if (cull == CullMode::Off)
            glDisable(GL_CULL_FACE);
        else
        {
            glEnable(GL_CULL_FACE);
            glCullFace(cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
        glDepthMask(zWrite ? GL_TRUE : GL_FALSE);
        if (zTest)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
    }

    void setMaterial(Program& p, const Material& m)
    {
        int unit = 0;
        for (const ShaderProperty& prop : m.GetShader().properties)
        {
            GLint loc = p.Location(prop.name);
            if (prop.type == ShaderPropertyType::Texture)
            {
                std::shared_ptr<Texture> t = m.GetTexture(prop.name);
                if (loc < 0 && (!t || textureReady(*t)))
                {
                    // Not sampled (UNTEXTURED, say): binding it would only
                    // make a software GPU take up its textures again.
                    ++unit;
                    continue;
                }
                Texture& use = t ? *t : (prop.defaultTexture == "black" ? *blackTexture : *whiteTexture);
                glActiveTexture(GLenum(GL_TEXTURE0 + unit));
                glBindTexture(GL_TEXTURE_2D, texture(use));
                glUniform1i(loc, unit);
                Vec2 s = m.GetTextureScale(prop.name), o = m.GetTextureOffset(prop.name);
                glUniform4f(p.Location(prop.name, "_ST"), s.x, s.y, o.x, o.y);
                ++stats->textureBinds;
                stats->uniformsSet += 2;
                ++unit;
                continue;
            }
            if (loc < 0)
                continue;
            ++stats->uniformsSet;
            Vec4 v = m.GetVector(prop.name);
            if (prop.type == ShaderPropertyType::Float)
                glUniform1f(loc, v.x);
            else
                glUniform4fv(loc, 1, glm::value_ptr(v));
        }
        if (unit == 0)
        {
            // Programs without texture properties (the fallback) still sample unit 0.
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture(*whiteTexture));
        }
    }

    void setObjectUniforms(Program& p, const DrawItem& item)
    {
        glUniformMatrix4fv(p.Location("qg_Model"), 1, GL_FALSE, glm::value_ptr(item.model));
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix3fv(p.Location("qg_NormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
        Vec3 positions[DrawItem::MaxPointLights], colors[DrawItem::MaxPointLights];
        float inverseRanges[DrawItem::MaxPointLights];
        int count = 0;
        for (int index : item.pointLights)
        {
            if (index < 0 || index >= int(view.pointLights.size()))
                break;
            const PointLightState& l = view.pointLights[size_t(index)];
            positions[count] = l.position;
            colors[count] = l.color.Rgb();
            inverseRanges[count] = l.range > 0.0f ? 1.0f / l.range : std::numeric_limits<float>::max();
            ++count;
        }
        glUniform1i(p.Location("qg_PointCount"), count);
        stats->uniformsSet += count > 0 ? 6 : 3;
        if (count > 0)
        {
            glUniform3fv(p.Location("qg_PointPos[0]"), count, glm::value_ptr(positions[0]));
            glUniform3fv(p.Location("qg_PointColor[0]"), count, glm::value_ptr(colors[0]));
            glUniform1fv(p.Location("qg_PointInvRange[0]"), count, inverseRanges);
        }
    }

    // Quads in screen pixels through one program; consecutive quads with the
    // same texture and clip go out in one call.
    void drawQuads(Program& p, std::span<const OverlayQuad> quads, const std::function<void()>& uniforms)
    {
        if (quads.empty())
            return;
        if (!overlayVao)
        {
            glGenVertexArrays(1, &overlayVao);
            glGenBuffers(1, &overlayVbo);
            glBindVertexArray(overlayVao);
            glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
            setupVertexLayout(VertexLayout{}); // every attribute
        }
        if (!sceneActive)
            readyFull();
        float pixelScale = 1.0f;
        glBindFramebuffer(GL_FRAMEBUFFER, drawTarget(pixelScale));
        glViewport(0, 0, sceneActive ? sceneWidth : fboWidth, sceneActive ? sceneHeight : fboHeight);
        applyState(BlendMode::Alpha, CullMode::Off, false, false);
        use(p);
        ++viewSerial; // the next 3D view sets its own matrices again
        setViewUniforms(p, overlayProjection(width, height));
        glUniformMatrix4fv(p.Location("qg_Model"), 1, GL_FALSE, glm::value_ptr(Mat4(1.0f)));
        if (uniforms)
            uniforms();
        glBindVertexArray(overlayVao);
        glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);

        std::vector<float>& data = quadData;
        size_t first = 0;
        auto flush = [&](size_t end)
        {
            if (end == first)
                return;
            const OverlayQuad& q = quads[first];
            Texture& t = q.texture ? *q.texture : *whiteTexture;
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture(t));
            glUniform1i(p.Location("_MainTex"), 0);
            glUniform4f(p.Location("_MainTex_ST"), 1, 1, 0, 0);
            glUniform4f(p.Location("_Color"), 1, 1, 1, 1);
            if (q.clip)
            {
                glEnable(GL_SCISSOR_TEST);
                glScissor(GLint(q.clipRect.x * pixelScale), GLint(q.clipRect.y * pixelScale),
                          GLsizei(q.clipRect.z * pixelScale), GLsizei(q.clipRect.w * pixelScale));
            }
            data.clear();
            static const int order[6] = {0, 3, 2, 0, 2, 1};
            for (size_t i = first; i < end; ++i)
                for (int corner : order)
                {
                    const OverlayQuad& quad = quads[i];
                    float v[FloatsPerVertex] = {};
                    v[0] = quad.corners[corner].x;
                    v[1] = quad.corners[corner].y;
                    v[4] = 1.0f;
                    v[6] = quad.color.r, v[7] = quad.color.g, v[8] = quad.color.b, v[9] = quad.color.a;
                    v[10] = quad.uvs[corner].x;
                    v[11] = quad.uvs[corner].y;
                    data.insert(data.end(), v, v + FloatsPerVertex);
                }
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(),
                         GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, GLsizei(data.size() / FloatsPerVertex));
            ++stats->drawCalls;
            if (q.clip)
                glDisable(GL_SCISSOR_TEST);
            first = end;
        };
        for (size_t i = 1; i <= quads.size(); ++i)
        {
            if (i == quads.size())
            {
                flush(i);
                break;
            }
            const OverlayQuad& a = quads[first];
            const OverlayQuad& b = quads[i];
            bool same = a.texture == b.texture && a.clip == b.clip && (!a.clip || a.clipRect == b.clipRect);
            if (!same)
                flush(i);
        }
    }

    void deleteMesh(GpuMesh& g)
    {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
};

GlRenderDevice::GlRenderDevice() : impl(std::make_unique<Impl>())
{
    impl->stats = &stats;
    int version = epoxy_gl_version();
    if (version < 33)
    {
        LogError("OpenGL 3.3 is needed, the context offers " + std::to_string(version / 10) + "." +
                 std::to_string(version % 10));
        return;
    }
    ready = true;
    // What a mesh without normals, colours or coordinates reads instead.
    glVertexAttrib3f(1, 0.0f, 1.0f, 0.0f);
    glVertexAttrib4f(2, 1.0f, 1.0f, 1.0f, 1.0f);
    for (GLuint c = 0; c < GLuint(Mesh::MaxUvSets); ++c)
        glVertexAttrib2f(3 + c, 0.0f, 0.0f);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    impl->formats = Impl::windowFormats();
    impl->shadowMap.Begin(1); // a map to bind before any is drawn
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlRenderDevice::~GlRenderDevice()
{
    if (!ready)
        return;
    for (auto& [id, g] : impl->meshes)
        impl->deleteMesh(g);
    for (auto& [id, t] : impl->textures)
        glDeleteTextures(1, &t.id);
    for (auto& [key, p] : impl->programs)
        glDeleteProgram(p.id);
    impl->full.Delete();
    impl->reduced.Delete();
    impl->warm.Delete();
    impl->kept.picture.Delete();
    glDeleteVertexArrays(1, &impl->overlayVao);
    glDeleteBuffers(1, &impl->overlayVbo);
}

void GlRenderDevice::Finish()
{
    if (ready)
        glFinish();
}

void GlRenderDevice::SetUploadBudget(double seconds)
{
    impl->uploadBudget = std::max(0.0, seconds);
}

void GlRenderDevice::SetDrawsToWindow(bool on)
{
    bool changed = on != impl->drawsToWindow;
    impl->drawsToWindow = on;
    if (changed && on && ready)
        ReadyFramePasses();
}

void GlRenderDevice::ReadyFramePasses()
{
    if (!ready)
        return;
    BeginFrame(1280, 720);
    DrawOverlay({OverlayQuad::Rect({0, 0}, {1280, 720}, nullptr, Color::Clear())});
    EndFrame();
    // A scene stretched by a whole number of pixels and by any other ratio.
    for (float scale : {0.5f, 0.75f})
    {
        ViewState reduced;
        reduced.viewport = {0, 0, 1280, 720};
        reduced.resolutionScale = scale;
        BeginFrame(1280, 720);
        BeginView(reduced);
        DrawVignette({reduced.viewport, 1.0f, 1.0f, Color::Clear()});
        DrawOverlay({});
        EndFrame();
    }
    // The kept overlay's picture is made and touched once here, outside any frame.
    impl->kept.picture.Ensure(impl->fboWidth, impl->fboHeight, impl->formats, false);
    impl->copyFullSize(impl->fbo, impl->kept.picture.fbo);
    Finish();
    impl->pictureDrawn = false; // none of them is a frame
}

void GlRenderDevice::SetKeepsPicture(bool on)
{
    impl->keepsPicture = on;
}

void GlRenderDevice::SetSoleDevice(bool sole)
{
    impl->soleDevice = sole;
}

bool GlRenderDevice::HoldsSceneTarget() const
{
    return impl->reduced.fbo != 0;
}

bool GlRenderDevice::HoldsMesh(const Mesh& mesh) const
{
    if (!impl->soleDevice || !impl->meshReady(mesh))
        return false;
    return !impl->meshes.at(mesh.Id()).broken;
}

void GlRenderDevice::SetRenderScale(int scale)
{
    impl->scale = std::clamp(scale, 1, 8);
}

void GlRenderDevice::BeginFrame(int width, int height)
{
    stats = {};
    if (!ready)
        return;
    impl->width = std::max(1, width);
    impl->height = std::max(1, height);
    impl->ensureTargets();
    glBindFramebuffer(GL_FRAMEBUFFER, impl->fbo);
    glViewport(0, 0, impl->fboWidth, impl->fboHeight);
    impl->fullPending = true;
    impl->fullDepthStale = false;
    impl->shadowsThisView = false;
    impl->sceneActive = false;
    impl->uploadSeconds = 0.0;
    impl->trianglesHeld = 0;
}

void GlRenderDevice::RenderShadowMap(const Mat4& lightViewProjection, int resolution,
                                     const ShadowCasters& casters)
{
    stats.shadowCasters += int(casters.moving.size());
    if (!ready)
        return;
    Impl& d = *impl;
    GlShadowMap& map = d.shadowMap;
    map.Begin(resolution);
    glDepthMask(GL_TRUE);
    Impl::applyState(BlendMode::Opaque, CullMode::Off, true, true);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    Impl::Program& p = d.program("Hidden/ShadowCaster", "", depthSource);
    d.use(p);
    glUniformMatrix4fv(p.Location("qg_ViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    // One caster, within its rect when given one; false when it waits for
    // its upload (drawn in the main pass first).
    auto draw = [&](const DrawItem& item, const GlShadowMap::Rect* rect)
    {
        if (item.mesh && !d.meshReady(*item.mesh) && !d.uploadAllowed())
            return false;
        Impl::GpuMesh* g = item.mesh ? d.mesh(*item.mesh) : nullptr;
        if (!g || g->indexCount == 0)
            return true;
        if (rect)
            glScissor(rect->x, rect->y, rect->width, rect->height);
        glUniformMatrix4fv(p.Location("qg_Model"), 1, GL_FALSE, glm::value_ptr(item.model));
        glBindVertexArray(g->vao);
        const GLsizei count = d.gatherRuns(item, *g);
        d.drawGathered(*g);
        d.sent(int(count / 3));
        stats.shadowTriangles += int(count / 3);
        stats.shadowVertices += int(item.runs.empty() ? g->vertexCount : std::min(g->vertexCount, count));
        return true;
    };
    GlShadowMap::Uncovered strips;
    if (map.Holds(casters.stillKey))
        map.Restore();
    else if (casters.shift != glm::ivec2(0) && map.Holds(casters.shiftedFrom))
    {
        map.Restore();
        strips = map.Shift(-casters.shift.x, -casters.shift.y);
    }
    if (!strips.empty())
    {
        // Only the still casters over the strips the shift uncovered.
        bool whole = true;
        glEnable(GL_SCISSOR_TEST);
        for (const DrawItem& item : casters.uncovered ? *casters.uncovered : casters.still)
        {
            const Bounds b = item.bounds.Transformed(lightViewProjection);
            const GlShadowMap::Rect r = map.RectOf(b.min.x, b.min.y, b.max.x, b.max.y);
            bool counted = false;
            for (const GlShadowMap::Rect& strip : strips)
                if (r.x < strip.x + strip.width && strip.x < r.x + r.width && r.y < strip.y + strip.height &&
                    strip.y < r.y + r.height)
                {
                    stats.shadowCasters += !counted;
                    counted = true;
                    whole = draw(item, &strip) && whole;
                }
        }
        glDisable(GL_SCISSOR_TEST);
        map.Hold(whole ? casters.stillKey : 0);
    }
    else if (!map.Holds(casters.stillKey))
    {
        map.Clear();
        stats.shadowCasters += int(casters.still.size());
        bool whole = true;
        for (const DrawItem& item : casters.still)
            whole = draw(item, nullptr) && whole;
        if (whole)
            map.Hold(casters.stillKey);
    }
    // While the still casters' depth is held, each moving one draws only
    // into its rect, copied aside first.
    if (map.Holds(casters.stillKey))
    {
        d.shadowRects.clear();
        for (const DrawItem& item : casters.moving)
        {
            const Bounds b = item.bounds.Transformed(lightViewProjection);
            d.shadowRects.push_back(map.RectOf(b.min.x, b.min.y, b.max.x, b.max.y));
        }
        map.SaveUnder(d.shadowRects);
    }
    if (map.Holds(casters.stillKey))
    {
        glEnable(GL_SCISSOR_TEST);
        for (size_t i = 0; i < casters.moving.size(); ++i)
            if (d.shadowRects[i].width > 0 && d.shadowRects[i].height > 0)
                draw(casters.moving[i], &d.shadowRects[i]);
        glDisable(GL_SCISSOR_TEST);
    }
    else
        for (const DrawItem& item : casters.moving)
            draw(item, nullptr);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, d.fbo);
    d.shadowsThisView = true;
}

void GlRenderDevice::BeginView(const ViewState& view)
{
    ++stats.views;
    if (!ready)
        return;
    Impl& d = *impl;
    bool shadows = d.shadowsThisView && view.shadows;
    d.view = view;
    d.shadowsThisView = shadows;
    ++d.viewSerial;
    float factor = std::clamp(view.resolutionScale, 0.25f, 1.0f);
    if (factor < 1.0f && !d.sceneActive)
    {
        // The first reduced view of the frame starts the scene picture afresh.
        d.sceneFactor = factor;
        d.ensureSceneTarget(std::max(1, int(float(d.fboWidth) * factor)),
                            std::max(1, int(float(d.fboHeight) * factor)));
        d.sceneActive = true;
        d.scenePending = true;
        d.sceneDrawn = true;
    }
    float pixelScale = 1.0f;
    glBindFramebuffer(GL_FRAMEBUFFER, d.drawTarget(pixelScale));
    GLint x = GLint(view.viewport.x * pixelScale), y = GLint(view.viewport.y * pixelScale);
    GLsizei w = GLsizei(view.viewport.z * pixelScale), h = GLsizei(view.viewport.w * pixelScale);
    int targetWidth = d.sceneActive ? d.sceneWidth : d.fboWidth;
    int targetHeight = d.sceneActive ? d.sceneHeight : d.fboHeight;
    bool& pending = d.sceneActive ? d.scenePending : d.fullPending;
    bool covers = view.clear == CameraClear::SolidColor && x <= 0 && y <= 0 && x + w >= targetWidth &&
                  y + h >= targetHeight;
    if (pending && !covers)
        Impl::clearWhole(targetWidth, targetHeight);
    else if (!d.sceneActive && d.fullDepthStale && view.clear == CameraClear::Nothing)
    {
        glViewport(0, 0, targetWidth, targetHeight);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    pending = false;
    if (!d.sceneActive)
        d.fullDepthStale = false;
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    if (view.clear == CameraClear::SolidColor)
    {
        glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    else if (view.clear == CameraClear::Depth)
        glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, d.shadowMap.Texture());
    // Programs whose view uniforms were set for the last view set them again.
    d.shadowsThisView = shadows;
}

void GlRenderDevice::BeginWarmUp(const ViewState& view)
{
    ++stats.warmUps;
    if (!ready)
        return;
    Impl& d = *impl;
    d.resolveScene();
    // Only the programs matter: whatever map there is stands in for the view's.
    d.shadowsThisView = view.shadows;
    d.view = view;
    ++d.viewSerial;
    if (d.frameInWindow && view.resolutionScale >= 1.0f)
    {
        // Programs are built for the picture's format: the window's is drawn
        // into, in a corner the frame clears before it shows anything.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, 8, 8);
        d.fullPending = true;
        d.fullDepthStale = false;
    }
    else
    {
        d.warm.Ensure(8, 8, d.formats);
        glBindFramebuffer(GL_FRAMEBUFFER, d.warm.fbo);
        glViewport(0, 0, 8, 8);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, d.shadowMap.Texture());
}

void GlRenderDevice::Draw(const DrawItem& item)
{
    ++stats.drawCalls;
    Impl& d = *impl;
    if (item.mesh)
        stats.triangles += int(item.IndicesDrawn(d.indexCount(*item.mesh)) / 3);
    if (!ready || !item.mesh || !item.material)
        return;
    const Shader& shader = item.material->GetShader();
    // Unlit programs never light, so never take the lit variants.
    const std::string& body = bodyVariant(d.view.vertexLighting && shader.lit,
                                          d.shadowsThisView && item.receiveShadows && shader.lit,
                                          d.untextured(shader, *item.material));
    bool uploads = d.uploadBudget > 0.0 && d.needsUpload(item, d.programKey(shader.name, body));
    if (uploads && !d.uploadAllowed())
    {
        ++stats.deferredDraws;
        return;
    }
    auto uploadStart = std::chrono::steady_clock::now();
    struct UploadClock
    {
        Impl& d;
        bool on;
        std::chrono::steady_clock::time_point start;
        ~UploadClock()
        {
            if (on)
                d.uploadSeconds +=
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    } clock{d, uploads, uploadStart};
    Impl::GpuMesh* g = d.mesh(*item.mesh);
    if (!g || g->indexCount == 0)
        return;
    // Runs of the mesh, where it is drawn in runs: one call for all of them.
    const GLsizei count = d.gatherRuns(item, *g);
    Mat4 viewProjection = d.view.projection * d.view.view;
    auto pass = [&](const std::string& variant, BlendMode blend, CullMode cull, bool zWrite)
    {
        Impl::Program& p = d.program(shader.name, variant);
        d.use(p);
        d.setViewUniforms(p, viewProjection);
        d.setObjectUniforms(p, item);
        d.setMaterial(p, *item.material);
        Impl::applyState(blend, cull, zWrite, true);
        glBindVertexArray(g->vao);
        d.drawGathered(*g);
        d.sent(count / 3);
        // Runs send at most as many vertices as they have indices.
        stats.vertices += int(item.runs.empty() ? g->vertexCount : std::min(g->vertexCount, count));
    };
    pass(body, shader.blend, shader.cull, shader.zWrite);
    if (shader.outlinePass && d.view.outlines && item.material->GetColor("_OutlineColor").a > 0.0f)
    {
        // The shell grown along the normals shows around the model's edge.
        pass(OutlineVariant, BlendMode::Alpha, CullMode::Front, false);
        ++stats.drawCalls;
    }
}

void GlRenderDevice::DrawVignette(const VignetteState& vignette)
{
    ++stats.vignettes;
    if (!ready)
        return;
    if (vignette.intensity <= 0.0f)
        return; // darkens nothing
    Impl& d = *impl;
    Impl::Program& p = d.program("Hidden/Vignette", "");
    // The middle of the picture, within the circle the darkening starts at,
    // stays as it is: only the frame of quads around it is drawn.
    const float edge = 0.5f * std::clamp(vignette.smoothness, 0.01f, 1.0f);
    const float splits[4] = {0.0f, edge, 1.0f - edge, 1.0f};
    const Vec4& v = vignette.viewport;
    std::array<OverlayQuad, 8> frame;
    size_t count = 0;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            if (row == 1 && column == 1)
                continue;
            Vec2 uvMin(splits[column], splits[row]), uvMax(splits[column + 1], splits[row + 1]);
            frame[count++] = OverlayQuad::Sprite(Vec2(v.x, v.y) + uvMin * Vec2(v.z, v.w),
                                                 Vec2(v.x, v.y) + uvMax * Vec2(v.z, v.w), nullptr, uvMin,
                                                 uvMax, vignette.color);
        }
    d.drawQuads(p, std::span<const OverlayQuad>(frame.data(), count),
                [&]
                {
                    glUniform1f(p.Location("_Intensity"), vignette.intensity);
                    glUniform1f(p.Location("_Smoothness"), vignette.smoothness);
                });
}

void GlRenderDevice::DrawOverlay(const std::vector<OverlayQuad>& quads)
{
    stats.overlayQuads += int(quads.size());
    if (!ready)
        return;
    Impl& d = *impl;
    Impl::KeptOverlay& kept = d.kept;
    Impl::Program& program = d.program("UI/Default", "");
    // Nothing drawn into the picture yet: the overlay is all of it.
    if (!d.fullPending || d.sceneActive)
    {
        if (kept.picture.fbo)
        {
            kept.picture.Delete(); // a 3D frame: the kept picture's memory goes
            kept = {};
        }
        d.resolveScene();
        d.drawQuads(program, quads, {});
        return;
    }
    constexpr size_t LEAST_KEPT = 2; // fewer are cheaper drawn than copied
    size_t same = 0;
    while (same < quads.size() && same < kept.last.size() &&
           samePicture(quads[same], kept.last[same], kept.lastVersions[same]))
        ++same;
    const bool keptFits = kept.picture.width == d.fboWidth && kept.picture.height == d.fboHeight;
    const std::span<const OverlayQuad> all(quads);
    if (kept.quads > 0 && same >= kept.quads && keptFits)
    {
        d.copyFullSize(kept.picture.fbo, d.fbo);
        d.fullPending = false;
        d.fullDepthStale = true;
        d.drawQuads(program, all.subspan(kept.quads), {});
    }
    else if (same >= LEAST_KEPT && same == kept.lastSame)
    {
        d.drawQuads(program, all.first(same), {});
        kept.picture.Ensure(d.fboWidth, d.fboHeight, d.formats, false);
        d.copyFullSize(d.fbo, kept.picture.fbo);
        kept.quads = same;
        d.drawQuads(program, all.subspan(same), {});
    }
    else
    {
        kept.quads = 0;
        d.drawQuads(program, all, {});
    }
    kept.lastSame = same;
    kept.last = quads;
    kept.lastVersions.resize(quads.size());
    for (size_t i = 0; i < quads.size(); ++i)
        kept.lastVersions[i] = quads[i].texture ? quads[i].texture->Version() : 0;
}

void GlRenderDevice::EndFrame()
{
    if (!ready)
        return;
    Impl& d = *impl;
    d.resolveScene();
    d.readyFull();
    d.pictureDrawn = true;
    // At a quality that draws the scene at full size the lower-resolution
    // picture goes once it has been idle a while; a lower quality makes it
    // again at its first view.
    d.framesWithoutScene = d.sceneDrawn ? 0 : d.framesWithoutScene + 1;
    d.sceneDrawn = false;
    if (d.reduced.fbo && d.framesWithoutScene > IDLE_SCENE_TARGET_FRAMES)
    {
        d.reduced.Delete();
        d.sceneFbo = 0;
        d.sceneWidth = d.sceneHeight = 0;
    }
    if (d.frameInWindow)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, d.fboWidth, d.fboHeight, 0, 0, d.width, d.height, GL_COLOR_BUFFER_BIT,
                      d.scale == 1 ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, d.fbo);
}

bool GlRenderDevice::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height)
{
    if (!ready || !impl->pictureDrawn)
        return false;
    Impl& d = *impl;
    width = d.fboWidth;
    height = d.fboHeight;
    std::vector<uint8_t> bottomUp(size_t(width) * size_t(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.fbo);
    // A frame drawn in the window is read from its back buffer, whole until
    // the swap (a requested screenshot is read before it).
    if (d.frameInWindow)
        glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    rgba.resize(bottomUp.size());
    size_t row = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + size_t(height - 1 - y) * row, row, rgba.data() + size_t(y) * row);
    // The picture is opaque whatever blending left in its alpha.
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return true;
}

void GlRenderDevice::Prepare(Texture& texture)
{
    if (ready)
        impl->texture(texture);
}

void GlRenderDevice::Release(const std::vector<uint64_t>& ids)
{
    if (!ready)
        return;
    for (uint64_t id : ids)
    {
        if (auto it = impl->meshes.find(id); it != impl->meshes.end())
        {
            impl->deleteMesh(it->second);
            impl->meshes.erase(it);
        }
        if (auto it = impl->textures.find(id); it != impl->textures.end())
        {
            glDeleteTextures(1, &it->second.id);
            impl->textures.erase(it);
        }
    }
}

} // namespace qg
