# Waves travel up the picture (`_WaveDirection` 0) or across it (1), and bend it at right angles to their way: the more,
# the further from `_StaticSide`, which is 0 for none, then top, right, bottom and left.
passes:
  - vertex: |
      uniform float _WaveDirection, _StaticSide, _WaveFrequency, _WaveForce, _WaveSpeed;
      void main() {
          float freedom[5] = float[](1.0, 1.0 - vertexUv.y, 1.0 - vertexUv.x, vertexUv.y, vertexUv.x);
          float along = mix(vertexUv.y, vertexUv.x, _WaveDirection);
          float bend = sin(along * _WaveFrequency - _Time * _WaveSpeed) * _WaveForce * freedom[int(_StaticSide)];
          Place(vertexPosition + vec3(1.0 - _WaveDirection, _WaveDirection, 0.0) * bend);
      }
    fragment: void main() { result = texture(_MainTex, uv, -0.5) * color; }
