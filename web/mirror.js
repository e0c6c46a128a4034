// The canvas's mirror for screen readers and the keyboard: the game's reachable controls as real
// buttons and sliders, in reading order, over the places they are drawn (so a keyboard's focus
// ring shows on the game's own control), named in the game's language as the game names them; a
// press or a slider's arrow keys go through the game's own controls, as a finger's tap or drag.
// Two polite live regions: the billboard's text, and the score, lives and level as they change.
// The mirror lets taps through to the canvas; it follows the game four times a second.
(function () {
  "use strict";

  var root = document.createElement("div");
  root.id = "a11y-mirror";
  var controls = document.createElement("div");
  controls.className = "controls";
  var billboard = document.createElement("div");
  billboard.id = "a11y-billboard";
  billboard.className = "spoken";
  billboard.setAttribute("aria-live", "polite");
  var status = document.createElement("div");
  status.id = "a11y-status";
  status.className = "spoken";
  status.setAttribute("aria-live", "polite");
  root.appendChild(billboard);
  root.appendChild(status);
  root.appendChild(controls);

  var byName = {};      // the mirror's element of each control, by the widget's name
  var lastReadouts = [];
  var ccall = null;

  function press(name) { ccall("smash3d_mirror_press", "number", ["string"], [name]); }
  function slide(name, value) { ccall("smash3d_mirror_slide", "number", ["string", "number"], [name, value]); }

  function makeButton(name) {
    var b = document.createElement("button");
    b.type = "button";
    b.addEventListener("click", function () { if (b.getAttribute("aria-disabled") !== "true") press(name); });
    return b;
  }

  function makeSlider(name) {
    var s = document.createElement("div");
    s.setAttribute("role", "slider");
    s.tabIndex = 0;
    s.addEventListener("keydown", function (e) {
      var c = s.smash3dControl;
      if (!c) return;
      var to = null;
      if (e.key === "ArrowRight" || e.key === "ArrowUp") to = c.value + c.step;
      else if (e.key === "ArrowLeft" || e.key === "ArrowDown") to = c.value - c.step;
      else if (e.key === "PageUp") to = c.value + c.step * 5;
      else if (e.key === "PageDown") to = c.value - c.step * 5;
      else if (e.key === "Home") to = c.min;
      else if (e.key === "End") to = c.max;
      if (to === null) return;
      e.preventDefault();
      to = Math.min(c.max, Math.max(c.min, to));
      slide(name, to);
      c.value = to;
      s.setAttribute("aria-valuenow", String(Math.round(to * 100) / 100));
    });
    return s;
  }

  function place(el, c) {
    el.style.left = c.rect[0] + "px";
    el.style.top = c.rect[1] + "px";
    el.style.width = c.rect[2] + "px";
    el.style.height = c.rect[3] + "px";
  }

  function show(screen) {
    var hadFocus = controls.contains(document.activeElement);
    var wanted = [];
    screen.controls.forEach(function (c) {
      var el = byName[c.name];
      if (!el || el.smash3dKind !== c.kind) {
        if (el) el.remove();
        el = c.kind === "slider" ? makeSlider(c.name) : makeButton(c.name);
        el.smash3dKind = c.kind;
        el.dataset.name = c.name;
        byName[c.name] = el;
      }
      el.smash3dControl = c;
      if (c.kind === "slider") {
        el.setAttribute("aria-label", c.caption);
        el.setAttribute("aria-valuemin", String(c.min));
        el.setAttribute("aria-valuemax", String(c.max));
        el.setAttribute("aria-valuenow", String(Math.round(c.value * 100) / 100));
      } else if (el.textContent !== c.caption) {
        el.textContent = c.caption;
      }
      el.setAttribute("aria-disabled", c.usable ? "false" : "true");
      place(el, c);
      wanted.push(el);
    });
    // Controls no longer shown or reachable leave the mirror.
    Object.keys(byName).forEach(function (name) {
      if (wanted.indexOf(byName[name]) < 0) {
        byName[name].remove();
        delete byName[name];
      }
    });
    // Reading order: moved only when it changed, so the focused control keeps its focus.
    var inOrder = wanted.length === controls.children.length &&
        wanted.every(function (el, i) { return controls.children[i] === el; });
    if (!inOrder) {
      var focused = document.activeElement;
      wanted.forEach(function (el) { controls.appendChild(el); });
      if (focused && controls.contains(focused) && document.activeElement !== focused) focused.focus();
    }
    // The focused control went with its screen (Pause opens the pause panel): the focus goes to the
    // new screen's first control, so the keyboard carries on from there.
    if (hadFocus && !controls.contains(document.activeElement) && wanted.length) wanted[0].focus();

    var board = screen.world.join(" ");
    if (billboard.textContent !== board) billboard.textContent = board;
    // Only the read-outs that changed are spoken ("Score: 12"), not all three every time.
    var changed = screen.readouts.filter(function (t, i) { return lastReadouts[i] !== t; });
    if (changed.length && lastReadouts.length) status.textContent = changed.join(", ");
    else if (!lastReadouts.length) status.textContent = "";
    lastReadouts = screen.readouts;
  }

  function follow() {
    try {
      var screen = JSON.parse(ccall("smash3d_accessible", "string", [], []));
      if (screen) show(screen);
    } catch (e) {
      console.warn("the screen-reader mirror could not follow the game: " + e.message);
    }
  }

  document.addEventListener("smash3d-ready", function () {
    ccall = window.Module.ccall;
    document.body.appendChild(root);
    follow();
    window.setInterval(follow, 250);
  });
})();
