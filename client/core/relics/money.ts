// Money as the run's banners write it: the run's own short forms ("$12,345", "$4.50M", "$1.25B", "$1.23e15").
export { formatRunMoney as formatBannerMoney } from '../run/texts';
