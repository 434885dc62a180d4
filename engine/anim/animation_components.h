#pragma once

namespace qg
{

class ComponentRegistry;

// Registers "ClipPlayer" for template files. Its clips are <Clip> elements
// in list order; a float curve of a component property follows its clip:
//   <Component type="ClipPlayer">
//     <Clip name="Text_FadeIn" length="0.5"> ... </Clip>
//     <FloatTrack clip="Text_FadeIn" target="Label" component="StoryTextController" property="fadeVal">
//       <Key time="0" value="0"/><Key time="0.5" value="1"/>
//     </FloatTrack>
//   </Component>
void RegisterAnimationComponents(ComponentRegistry& registry);

} // namespace qg
