#pragma once

#include <string_view>

// GLSL that is compiled into the engine.
namespace Stage::BuiltInShaders {

// What every pass's source comes after. Colours are premultiplied by alpha, except in an opaque pass.
inline constexpr std::string_view vertexPrelude = R"(
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform mat4 _ToClipSpace;
uniform vec4 _TextureWindow;
uniform vec4 _Color;
uniform float _Time;
out vec2 uv;
out vec4 color;

void Place(vec3 position) {
    gl_Position = _ToClipSpace * vec4(position, 1.0);
    uv = vertexUv * _TextureWindow.xy + _TextureWindow.zw;
    color = vertexColor * _Color;
#ifndef OPAQUE
    color.rgb *= color.a;
#endif
}
)";

inline constexpr std::string_view fragmentPrelude = R"(
uniform sampler2D _MainTex;
uniform vec2 _TexelSize;
uniform float _Time;
in vec2 uv;
in vec4 color;
out vec4 result;
)";

inline constexpr std::string_view defaultVertex = "void main() { Place(vertexPosition); }";

// The bias keeps a picture that is drawn a little smaller than it is from falling to its blurred half size.
inline constexpr std::string_view picture = "void main() { result = texture(_MainTex, uv, -0.5) * color; }";

inline constexpr std::string_view plain = "void main() { result = color; }";

inline constexpr std::string_view solid = "void main() { result = vec4(texture(_MainTex, uv).rgb * color.rgb, 1.0); }";

// The edge is as soft as a pixel is wide. The field's own slope would not tell that: it vanishes along a hairline.
inline constexpr std::string_view distanceField = R"(
const float texelsAcrossField = 6.0;  // twice distanceFieldReach
void main() {
    float depth = (texture(_MainTex, uv).r - 0.5) * texelsAcrossField;
    float texelsPerPixel = clamp(length(dFdy(uv) / _TexelSize), 1e-4, texelsAcrossField - 1.0);
    result = color * clamp(depth / texelsPerPixel + 0.5, 0.0, 1.0);
})";

inline constexpr std::string_view pictureMask =
    "void main() { if (texture(_MainTex, uv).a < 0.5) discard; result = color; }";

inline constexpr std::string_view distanceFieldMask =
    "void main() { if (texture(_MainTex, uv).r < 0.5) discard; result = color; }";

}  // namespace Stage::BuiltInShaders
