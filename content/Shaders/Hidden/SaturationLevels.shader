# Blends each colour with its grey, then remaps the levels. A saturation above 1 also leans towards lamplight.
# The first pass leaves the gamma out: a software rasteriser pays for a branch that it does not take.
common: |
  uniform float _Saturation, _Gamma, _MinIn, _MaxIn, _MinOut, _MaxOut;
  const vec3 luma = vec3(0.299, 0.587, 0.114);
  const vec3 lamplight = vec3(0.22, 0.05, -0.2);
  vec3 Input(sampler2D picture, vec2 pixel) {
      vec3 seen = texelFetch(picture, ivec2(pixel), 0).rgb;
      float grey = dot(seen, luma);
      seen = mix(vec3(grey), seen, _Saturation) + lamplight * (grey * max(_Saturation - 1.0, 0.0));
      return clamp((seen - _MinIn) / max(_MaxIn - _MinIn, 1e-4), 0.0, 1.0);
  }
  vec4 Output(vec3 level) { return vec4(mix(vec3(_MinOut), vec3(_MaxOut), level), 1.0); }
passes:
  - fragment: void main() { result = Output(Input(_MainTex, gl_FragCoord.xy)); }
  - fragment: void main() { result = Output(pow(Input(_MainTex, gl_FragCoord.xy), vec3(1.0 / max(_Gamma, 1e-2)))); }
