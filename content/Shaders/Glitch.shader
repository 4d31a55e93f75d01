# Turns the picture over below `flip_up` and above `flip_down`, lets it slip as the map says, and parts its colours.
passes:
  - fragment: |
      uniform sampler2D _DispTex;
      uniform float _Intensity, _ColorIntensity, filterRadius, randomFilterColor, flip_up, flip_down, displace, scale;
      uniform vec4 direction;
      void main() {
          vec2 at = uv;
          if (at.y < flip_up) at.y = flip_up - at.y;
          if (at.y > flip_down) at.y = 1.0 + flip_down - at.y;
          if (displace != 0.0) at += (textureLod(_DispTex, uv * scale, 0.0).rg - 0.5) * displace * _Intensity * 0.4;

          vec3 seen = textureLod(_MainTex, at, 0.0).rgb;
          if (filterRadius != 0.0) {
              vec3 ghost = textureLod(_MainTex, at + direction.xy * filterRadius * 0.005, 0.0).rgb;
              vec3 parted = vec3(ghost.r, mix(seen.g, ghost.g, randomFilterColor), seen.b);
              seen = mix(seen, parted, min(_ColorIntensity * 2.0, 1.0));
          }
          result = vec4(seen, 1.0);
      }
