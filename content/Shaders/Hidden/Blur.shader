# Shrinks the picture, then blurs it up and down, then sideways. The three taps of a blur lie `_Parameter` texels apart.
common: |
  uniform float _Parameter;
  vec4 Blurred(sampler2D picture, vec2 at, vec2 texel) {
      vec2 apart = texel * _Parameter;
      return texture(picture, at) * 0.375 + (texture(picture, at - apart) + texture(picture, at + apart)) * 0.3125;
  }
passes:
  - fragment: |
      void main() {
          vec2 reach = 0.5 * abs(vec2(dFdx(uv.x), dFdy(uv.y))) - 0.5 * _TexelSize;
          result = (texture(_MainTex, uv - 0.5 * reach) + texture(_MainTex, uv + 0.5 * reach)) * 0.5;
      }
  - fragment: void main() { result = Blurred(_MainTex, uv, vec2(0.0, _TexelSize.y)); }
  - fragment: void main() { result = Blurred(_MainTex, uv, vec2(_TexelSize.x, 0.0)); }
