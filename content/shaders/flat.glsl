// Sprites, text and particles. Colours have their alpha multiplied in.
VARYING vec2 uv;
VARYING vec4 color;
VARYING vec2 greyAndShine;

#ifdef VERTEX
uniform mat4 projection;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inGreyAndShine;

void main() {
    gl_Position = projection * vec4(inPosition, 1.0);
    uv = inUv;
    color = inColor;
    greyAndShine = inGreyAndShine;
}
#else
uniform sampler2D picture;
uniform vec4 clipBox;  // centre and half size, in pixels
uniform vec4 clipRadius;
out vec4 result;

void main() {
    result = texture(picture, uv) * color;
#ifdef EFFECTS
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), greyAndShine.x);
    result.rgb = mix(result.rgb, vec3(result.a), 0.6 * (1.0 - smoothstep(0.3, 1.0, abs(greyAndShine.y))));
#endif
#ifdef ROUNDED
    vec2 corner = abs(gl_FragCoord.xy - clipBox.xy) - clipBox.zw + clipRadius.x;
    result *= clamp(clipRadius.x - length(max(corner, 0.0)) + 0.5, 0.0, 1.0);
#endif
}
#endif
