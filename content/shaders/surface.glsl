// Meshes. Positions and normals arrive in the camera's space, where the lights are fixed.
VARYING vec3 normal;
VARYING vec2 uv;
VARYING vec4 color;
VARYING vec3 glossMetalFill;

#ifdef VERTEX
uniform mat4 projection;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec3 inGlossMetalFill;

void main() {
    gl_Position = projection * vec4(inPosition, 1.0);
    normal = inNormal;
    uv = inUv;
    color = inColor;
    glossMetalFill = inGlossMetalFill;
}
#else
uniform sampler2D picture;
uniform vec4 border;  // colour and width of the rim at the fill
out vec4 result;

// Balanced so that a face turned to the camera shows its own colour.
const vec3 TO_KEY = normalize(vec3(-0.38, 0.58, -0.72));
const vec3 HALFWAY = normalize(TO_KEY + vec3(0.0, 0.0, -1.0));
const vec3 KEY = vec3(0.35, 0.335, 0.30);
const vec3 SKY = vec3(0.78, 0.80, 0.85);
const vec3 GROUND = vec3(0.60, 0.57, 0.58);

void main() {
    vec3 shade = color.rgb;
#ifdef TEXTURED
    shade *= texture(picture, uv).rgb;
#endif
#ifdef LIT
    vec3 n = normalize(normal);
    vec3 light = mix(GROUND, SKY, n.y * 0.5 + 0.5) + KEY * max(dot(n, TO_KEY), 0.0) - 0.05 * n.z;
    float mirrored = mix(0.62, 1.22, smoothstep(-0.35, 0.45, n.y - 0.4 * n.x));
    float highlight = max(dot(n, HALFWAY), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    shade = shade * light * mix(1.0, mirrored, glossMetalFill.y) + highlight * glossMetalFill.x * 0.6;
#endif
#ifdef FILLED
    if (glossMetalFill.z < 0.0) discard;
    if (glossMetalFill.z < border.a) shade = border.rgb;
    if (!gl_FrontFacing) shade = border.rgb * 0.8;
#endif
    result = vec4(shade * color.a, color.a);
}
#endif
