#version 300 es
precision highp float;

in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;

uniform sampler2D _MainTex;
uniform vec4 uColour;
uniform float _Brightness;
uniform float uEmission;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColour;
uniform float uFogDensity;

out vec4 fragColour;

void main() {
  vec4 albedo = texture(_MainTex, vUv) * vColour * uColour;
  vec3 normal = normalize(vNormal);
  // Two-sided surfaces are lit from whichever side faces the camera.
  if (!gl_FrontFacing) normal = -normal;
  float sun = max(dot(normal, -uSunDirection), 0.0);
  vec3 light = uAmbient + uSunColour * sun + vec3(uEmission);
  vec3 colour = albedo.rgb * light * _Brightness;
  float distanceToEye = length(vWorldPosition - uCameraPosition);
  float clearness = exp(-uFogDensity * distanceToEye);
  fragColour = vec4(mix(uFogColour, colour, clearness), albedo.a);
}
