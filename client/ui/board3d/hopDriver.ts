// Which part of the page walks the tokens and reports their hops to the action queue. While a 3D
// board is mounted it does; otherwise (lite board, no board) the play session paces the hops itself.
// Kept apart from the scene so the session can ask without loading three.js.
let mounted = 0;

export const boardHopDriver = {
  /** True while a 3D board view reports hops. */
  get active(): boolean {
    return mounted > 0;
  },
  attach(): () => void {
    mounted += 1;
    let released = false;
    return () => {
      if (released) return;
      released = true;
      mounted -= 1;
    };
  },
};
