// The sound of the game in the page (the engine's WebAudioBackend calls it).
// Browsers let a page's audio start only after the player's first key press
// or click, so the context waits suspended until then.
Module.audio = (function () {
  const kMusicFadeSeconds = 0.3;
  const context = new (window.AudioContext || window.webkitAudioContext)();
  const buffers = new Map();
  const channels = new Map();
  let music = null;
  const musicVolumes = new Map();

  function wake() {
    if (context.state !== 'running') {
      context.resume();
    }
  }
  for (const gesture of ['keydown', 'mousedown', 'touchstart']) {
    window.addEventListener(gesture, wake, true);
  }

  // A Web Audio source plays once and cannot be paused: a paused sound keeps
  // where it was and starts a new source from there when resumed.
  function start(entry, offset) {
    const source = context.createBufferSource();
    source.buffer = entry.buffer;
    source.loop = entry.loop;
    source.connect(entry.gain);
    source.onended = function () {
      if (entry.source === source) {
        entry.ended = true;
      }
    };
    entry.source = source;
    entry.startedAt = context.currentTime - offset;
    entry.ended = false;
    source.start(0, offset % entry.buffer.duration);
  }

  function halt(entry) {
    if (entry.source) {
      const source = entry.source;
      entry.source = null;
      source.onended = null;
      source.stop();
    }
  }

  function pause(entry, paused) {
    if (paused && !entry.paused && !entry.ended) {
      entry.offset = context.currentTime - entry.startedAt;
      halt(entry);
      entry.paused = true;
    } else if (!paused && entry.paused) {
      entry.paused = false;
      start(entry, entry.offset);
    }
  }

  function play(handle, volume) {
    const loaded = buffers.get(handle);
    const gain = context.createGain();
    gain.gain.value = volume;
    gain.connect(context.destination);
    const entry = {buffer: loaded.buffer, loop: loaded.loop, gain: gain, handle: handle};
    start(entry, 0);
    return entry;
  }

  return {
    load: function (handle, loop, channelCount, sampleRate, planar) {
      const frames = planar.length / channelCount;
      const buffer = context.createBuffer(channelCount, Math.max(frames, 1), sampleRate);
      for (let channel = 0; channel < channelCount; ++channel) {
        buffer.copyToChannel(planar.subarray(channel * frames, (channel + 1) * frames), channel);
      }
      buffers.set(handle, {buffer: buffer, loop: loop});
    },
    unload: function (handle) {
      buffers.delete(handle);
    },
    play: function (handle, channel, volume) {
      if (context.state !== 'running' || !buffers.has(handle)) {
        return false;
      }
      const previous = channels.get(channel);
      if (previous) {
        halt(previous);
      }
      channels.set(channel, play(handle, volume));
      return true;
    },
    isPlaying: function (channel) {
      const entry = channels.get(channel);
      if (entry && entry.ended && !entry.paused) {
        channels.delete(channel);
        return false;
      }
      return entry !== undefined;
    },
    stop: function (channel) {
      const entry = channels.get(channel);
      if (entry) {
        halt(entry);
        channels.delete(channel);
      }
    },
    setPaused: function (channel, paused) {
      const entry = channels.get(channel);
      if (entry) {
        pause(entry, paused);
      }
    },
    playMusic: function (handle) {
      if (music) {
        halt(music);
      }
      music = buffers.has(handle) ? play(handle, musicVolumes.get(handle) ?? 1) : null;
    },
    stopMusic: function (handle, fade) {
      if (!music || music.handle !== handle) {
        return;
      }
      if (fade && music.source) {
        const now = context.currentTime;
        music.gain.gain.setValueAtTime(music.gain.gain.value, now);
        music.gain.gain.linearRampToValueAtTime(0, now + kMusicFadeSeconds);
        music.source.stop(now + kMusicFadeSeconds);
      } else {
        halt(music);
      }
      music = null;
    },
    isMusicPlaying: function (handle) {
      return music !== null && music.handle === handle;
    },
    setMusicVolume: function (handle, volume) {
      musicVolumes.set(handle, volume);
      if (music && music.handle === handle) {
        music.gain.gain.value = volume;
      }
    },
    setMusicPaused: function (handle, paused) {
      if (music && music.handle === handle) {
        pause(music, paused);
      }
    },
  };
})();
