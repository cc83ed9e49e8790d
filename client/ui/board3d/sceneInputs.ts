// What the board view's props feed into the scene each frame; the scene and its overlay parts read it
// (its own file, so those parts do not import the scene that owns them).

/** What the view's props feed in each frame. */
export interface SceneInputs {
  pickableSpaceIds: ReadonlySet<string>;
  pickablePlayerIds: ReadonlySet<string>;
  inspectedSpaceId: string | null;
  hideLandmarks: boolean;
  /** Modal, minigame or home view: the camera ignores input and route labels hide. */
  inputLocked: boolean;
  /** The player's screen-shake setting. */
  screenShake: boolean;
}
