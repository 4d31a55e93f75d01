# Blends each colour with its grey, then remaps the levels. A saturation above 1 also leans towards lamplight.
common: uniform float _Saturation, _Gamma, _MinIn, _MaxIn, _MinOut, _MaxOut;
passes:
  - fragment: |
      const vec3 luma = vec3(0.299, 0.587, 0.114);
      const vec3 lamplight = vec3(0.22, 0.05, -0.2);
      void main() {
          vec3 seen = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb;
          float grey = dot(seen, luma);
          seen = mix(vec3(grey), seen, _Saturation) + lamplight * (grey * max(_Saturation - 1.0, 0.0));
          seen = clamp((seen - _MinIn) / max(_MaxIn - _MinIn, 1e-4), 0.0, 1.0);
          if (_Gamma != 1.0) seen = pow(seen, vec3(1.0 / max(_Gamma, 1e-2)));
          result = vec4(mix(vec3(_MinOut), vec3(_MaxOut), seen), 1.0);
      }
