# A blur at full size, up and down and then sideways, that reaches `_Radius` pixels.
common: |
  uniform float _Radius;
  vec4 Blurred(sampler2D picture, vec2 at, vec2 texel) {
      vec2 far = texel * _Radius;
      vec2 near = far / 3.0;
      return (texture(picture, at - near) + texture(picture, at + near)) * 0.33
           + (texture(picture, at - far) + texture(picture, at + far)) * 0.17;
  }
passes:
  - fragment: void main() { result = Blurred(_MainTex, uv, vec2(0.0, _TexelSize.y)); }
  - fragment: void main() { result = Blurred(_MainTex, uv, vec2(_TexelSize.x, 0.0)); }
