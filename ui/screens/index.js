// Every screen of the app; importing a screen registers it. A new screen is its folder and one line here.
import './custom/screen.js';
import './pipe_takeoff/screen.js';
import './manhole/screen.js';
import './box_culvert/screen.js';
import './ko_box/screen.js';
import './buoyancy/screen.js';
import './offsets/screen.js';
import './skew/screen.js';
