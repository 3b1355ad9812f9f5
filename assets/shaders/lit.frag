#version 300 es
precision mediump float;

// Scaled and offset uvs may run well past one, and the path to the eye to
// kilometres: both keep full precision.
in highp vec2 vUv;
in vec4 vColour;
in vec3 vFrontLight;
in vec3 vBackLight;
in highp vec3 vFogPath;

uniform sampler2D _MainTex;
uniform vec4 uColour;
uniform float _Brightness;
uniform vec3 uFogColour;

out vec4 fragColour;

void main() {
  vec4 albedo = texture(_MainTex, vUv) * vColour * uColour;
  vec3 light = gl_FrontFacing ? vFrontLight : vBackLight;
  vec3 colour = albedo.rgb * light * _Brightness;
  fragColour = vec4(mix(uFogColour, colour, exp2(-length(vFogPath))), albedo.a);
}
