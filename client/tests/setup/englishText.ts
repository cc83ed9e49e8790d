// Tables built without a page speak English, as the page does before a language is chosen.
import { setFallbackText } from '../../core/state/textPort';
import { translateIn } from '../../ui/i18n';

setFallbackText((key, params) => translateIn('en', key, params));
