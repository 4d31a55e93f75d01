# Shades the corners of the picture towards `_Shade`, as far as its alpha says.
passes:
  - fragment: |
      uniform vec4 _Shade;
      void main() {
          vec2 offset = uv - 0.5;
          float amount = smoothstep(0.08, 0.5, dot(offset, offset)) * _Shade.a;
          result = vec4(mix(texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb, _Shade.rgb, amount), 1.0);
      }
