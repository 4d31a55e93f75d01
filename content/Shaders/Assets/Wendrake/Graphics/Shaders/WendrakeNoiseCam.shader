# Grain, `_Value` levels of 255 deep, that changes with `_TimeX`. A grain is as large on every screen.
passes:
  - fragment: |
      uniform float _TimeX, _Value;
      uniform vec4 _ScreenResolution;
      const float grainsHigh = 540.0;
      void main() {
          uvec2 cell = uvec2(gl_FragCoord.xy * min(grainsHigh / _ScreenResolution.y, 1.0));
          uint bits = (cell.x * 73856093u) ^ (cell.y * 19349663u) ^ (uint(_TimeX * 1000.0) * 83492791u);
          bits = (bits ^ (bits >> 15)) * 2246822519u;
          float grain = float(bits >> 24) / 255.0 - 0.5;
          result = vec4(texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb + grain * _Value / 255.0, 1.0);
      }
